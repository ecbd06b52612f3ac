// Building a form from the definition embedded for its class, and scaling
// it to the screen it shows on.

#include "vcl/Exceptions.h"
#include "vcl/Form.h"
#include "vcl/FormReader.h"
#include "vcl/Messages.h"
#include "vcl/Screen.h"

#include <QResource>
#include <QString>

#include <algorithm>
#include <cctype>

namespace vcl {

// The resource is found by the upper-cased class name, so TMainForm looks for :/forms/TMAINFORM.
// Tab order and scaling come after reading because they act on the finished controls.
void TForm::ReadDefinition(const std::string& className, const THandlerTable& handlers)
{
    std::string resourceName = className;
    std::transform(resourceName.begin(), resourceName.end(), resourceName.begin(), [](unsigned char c) {
        return char(std::toupper(c));
    });
    const QResource resource(QStringLiteral(":/forms/") + QString::fromStdString(resourceName));
    if (!resource.isValid())
        throw EResNotFound(ResourceNotFound(className));
    const TFormObject definition = ReadDefinitionResource(resource);
    // The lookup folds case, so the exact name is compared before anything is applied to the form.
    if (definition.className != className)
        throw EReadError(DefinitionOfOtherClass(definition.className, className));

    ReadFormObject(*this, definition, handlers);
    ApplyTabOrder();
    if (scaled_)
        ScaleToScreen();
    SetClientSize(designClientSize_.width(), designClientSize_.height());
}

void TForm::ScaleToScreen()
{
    const int pixelsPerInch = ScreenPixelsPerInch();
    // The font goes first because the text height below is measured from it: -12 designed at 96
    // pixels per inch becomes -18 at 144.
    if (pixelsPerInch != designPixelsPerInch_)
        Font().SetHeight(MulDiv(Font().Height(), pixelsPerInch, designPixelsPerInch_));
    // The height of "0" in the form font: its character cell.
    const int textHeight = Font().CellHeight();
    // A design height of zero or less gives no ratio to scale by. Going from 13 to 16, a client
    // width of 325 becomes 400.
    if (designTextHeight_ <= 0 || textHeight == designTextHeight_)
        return;
    for (int index = 0; index < ControlCount(); ++index)
        Controls(index)->ScaleBy(textHeight, designTextHeight_);
    designClientSize_ = QSize(MulDiv(designClientSize_.width(), textHeight, designTextHeight_),
                              MulDiv(designClientSize_.height(), textHeight, designTextHeight_));
}

} // namespace vcl
