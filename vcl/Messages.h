#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The texts the platform layer reports, in one place so that they read alike.
// What is wrong at a line of a form definition reads
// "フォーム定義の N 行目: ...", at a byte of a compiled form stream
// "フォームストリームの N バイト目: ...".
namespace vcl {

// ---- Resources and pictures ------------------------------------------------

// "TForm1 リソースが見つかりません": no embedded definition for the class.
std::string ResourceNotFound(std::string_view className);
inline constexpr const char* kInvalidBitmap = "ビットマップイメージが不正です";
inline constexpr const char* kInvalidIcon = "アイコンイメージが不正です";
// A picture record whose class name or length runs past its data.
inline constexpr const char* kInvalidPictureData = "ピクチャデータが不正です";
// "JPEG エラー #n", n being libjpeg's message number.
std::string JpegErrorMessage(int messageCode);

// ---- The report of an exception from outside the platform's family ---------

inline constexpr const char* kApplicationErrorTitle = "アプリケーション エラー";
std::string ForeignException(std::string_view typeName, std::string_view program);

// ---- Form definitions --------------------------------------------------------

std::string AtDefinitionLine(int line, std::string_view what);
std::string AtStreamByte(std::size_t byte, std::string_view what);

// The definition found is of another class than the form being made.
std::string DefinitionOfOtherClass(std::string_view definitionClass, std::string_view className);
std::string UnknownClass(std::string_view className, int line);
std::string UnknownProperty(std::string_view name, int line);
std::string InvalidPropertyValue(std::string_view name, int line);
std::string UnknownEvent(std::string_view name, int line);
std::string HandlerNotFound(std::string_view handlerName, int line);
std::string DuplicateComponentName(std::string_view name, int line);
std::string CannotHoldControls(std::string_view className, int line);

// What is wrong in the text of a definition or in its compiled stream, told
// at its line or byte.
std::string Expected(std::string_view token);
std::string NestedTooDeep(int limit);
std::string EndMissing(std::string_view objectName);
std::string PropertyAfterChildren(std::string_view property, std::string_view objectName);
std::string UnknownValueTag(int tag);
inline constexpr const char* kTextAfterLastEnd = "最後の end の後に文字があります";
inline constexpr const char* kNameExpected = "名前が必要です";
inline constexpr const char* kValueExpected = "値が必要です";
inline constexpr const char* kIntegerExpected = "整数が必要です";
inline constexpr const char* kCharacterCodeOutOfRange = "文字コードが範囲外です";
inline constexpr const char* kHalfSurrogatePair = "文字コードがサロゲートペアの片方だけです";
inline constexpr const char* kStringNotClosed = "文字列が閉じていません";
inline constexpr const char* kStringExpectedAfterPlus = "「+」の後に文字列が必要です";
inline constexpr const char* kBinaryNotClosed = "バイナリデータが閉じていません";
inline constexpr const char* kHexDigitExpected = "16 進数字が必要です";
inline constexpr const char* kOddHexDigits = "バイナリデータの桁数が奇数です";
inline constexpr const char* kStreamSignatureExpected = "フォームストリームの識別子がありません";
inline constexpr const char* kBytesAfterRoot = "ルートオブジェクトの後にデータがあります";
inline constexpr const char* kStreamEndsEarly = "ストリームが途中で終わっています";
inline constexpr const char* kNumberPast64Bits = "数値が 64 ビットを超えています";
inline constexpr const char* kLineNumberOutOfRange = "行番号が範囲外です";
inline constexpr const char* kCountPastEnd = "個数か長さがストリームの終わりを超えています";
inline constexpr const char* kPaddingNotZero = "詰め物のバイトが 0 ではありません";

} // namespace vcl
