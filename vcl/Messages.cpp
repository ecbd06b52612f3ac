/*
 * Builds the Japanese texts of error messages from fixed pieces and the caller's values. Where a
 * position is known, an inner text says what is wrong and AtDefinitionLine or AtStreamByte puts
 * the line or byte in front. Some functions return the inner text alone. They only build strings;
 * throwing is left to the callers.
 */
#include "vcl/Messages.h"

#include <initializer_list>

namespace vcl {

namespace {

// The parts are views, so they must live until the text is built. Temporaries such as
// std::to_string(line) do when the list is written directly in the call; a list stored beforehand
// would leave them dangling.
std::string Joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

} // namespace

std::string ResourceNotFound(std::string_view className) { return Joined({className, " リソースが見つかりません"}); }

std::string JpegErrorMessage(int messageCode) { return "JPEG エラー #" + std::to_string(messageCode); }

std::string ForeignException(std::string_view typeName, std::string_view program)
{
    return Joined({"例外 ", typeName, " がモジュール ", program, " で発生しました。"});
}

std::string AtDefinitionLine(int line, std::string_view what)
{
    return Joined({"フォーム定義の ", std::to_string(line), " 行目: ", what});
}

std::string AtStreamByte(std::size_t byte, std::string_view what)
{
    // The number is printed as given. The stream reader adds 1 to its offset beforehand, so offset
    // 0 appears as byte 1.
    return Joined({"フォームストリームの ", std::to_string(byte), " バイト目: ", what});
}

std::string DefinitionOfOtherClass(std::string_view definitionClass, std::string_view className)
{
    return Joined({"フォーム定義のクラス ", definitionClass, " は ", className, " ではありません"});
}

std::string UnknownClass(std::string_view className, int line)
{
    return AtDefinitionLine(line, Joined({"クラス ", className, " が見つかりません"}));
}

std::string UnknownProperty(std::string_view name, int line)
{
    return AtDefinitionLine(line, Joined({"プロパティ ", name, " は存在しません"}));
}

std::string InvalidPropertyValue(std::string_view name, int line)
{
    return AtDefinitionLine(line, Joined({"プロパティ ", name, " の値が不正です"}));
}

std::string UnknownEvent(std::string_view name, int line)
{
    return AtDefinitionLine(line, Joined({"イベント ", name, " は存在しません"}));
}

std::string HandlerNotFound(std::string_view handlerName, int line)
{
    return AtDefinitionLine(line, Joined({"メソッド ", handlerName, " が見つかりません"}));
}

std::string DuplicateComponentName(std::string_view name, int line)
{
    return AtDefinitionLine(line, Joined({"コンポーネント名 ", name, " は既に存在します"}));
}

std::string CannotHoldControls(std::string_view className, int line)
{
    return AtDefinitionLine(line, Joined({className, " は子コントロールを持てません"}));
}

std::string Expected(std::string_view token) { return Joined({"「", token, "」が必要です"}); }

std::string NestedTooDeep(int limit)
{
    // The limit is the deepest level still accepted, not the level that was reached.
    return Joined({"オブジェクトの入れ子が ", std::to_string(limit), " 段を超えています"});
}

std::string EndMissing(std::string_view objectName)
{
    return Joined({"オブジェクト ", objectName, " の end がありません"});
}

std::string PropertyAfterChildren(std::string_view property, std::string_view objectName)
{
    return Joined({"プロパティ ", property, " がオブジェクト ", objectName, " の子の後にあります"});
}

// The tag arrives as an int, so a tag byte of 9 is printed as the digit 9, not as a control
// character.
std::string UnknownValueTag(int tag) { return Joined({"値の種類 ", std::to_string(tag), " は不明です"}); }

} // namespace vcl
