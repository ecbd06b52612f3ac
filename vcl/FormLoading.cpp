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
    if (definition.className != className)
        throw EReadError(DefinitionOfOtherClass(definition.className, className));

    ReadFormObject(*this, definition, handlers);
    ApplyTabOrder();
    KeepDesign();
    const QSize client = ScaleToScreen();
    SetClientSize(client.width(), client.height());
}

QSize TForm::ScaleToScreen()
{
    // From the design each time, as a start at this resolution lays it out:
    // scaling what was scaled before would drift.
    scaledPixelsPerInch_ = ScreenPixelsPerInch();
    if (!scaled_)
        return designClientSize_;
    Font().SetPixelsPerInch(scaledPixelsPerInch_);
    Font().SetHeight(MulDiv(DesignFontHeight(), scaledPixelsPerInch_, designPixelsPerInch_));
    // The height of "0" in the form font: its character cell.
    const int textHeight = Font().CellHeight();
    if (designTextHeight_ <= 0) {
        ScaleChildrenDesign(scaledPixelsPerInch_, 1, 1);
        return designClientSize_;
    }
    ScaleChildrenDesign(scaledPixelsPerInch_, textHeight, designTextHeight_);
    return {MulDiv(designClientSize_.width(), textHeight, designTextHeight_),
            MulDiv(designClientSize_.height(), textHeight, designTextHeight_)};
}

} // namespace vcl
