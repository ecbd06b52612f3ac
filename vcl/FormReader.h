#pragma once

#include "vcl/Form.h"
#include "vcl/FormParser.h"

class QResource;

namespace vcl {

// Applies a parsed form definition to a form: the form's own settings first,
// then each control in order, made by class name, named, given its settings
// and placed on its parent, the children after their parent's settings.
// Events are bound to the handlers by name. Finally every component hears
// Loaded(). Throws EReadError for an unknown class, property or handler.
void ReadFormObject(TForm& form, const TFormObject& definition, const THandlerTable& handlers);

// The definition an embedded resource holds: a compiled form stream, as the program's own
// form is, or the text of one. A stream stored uncompressed is read where it lies, and the
// binary blocks of the definition are parts of it. Throws EReadError when it is malformed.
TFormObject ReadDefinitionResource(const QResource& resource);

} // namespace vcl
