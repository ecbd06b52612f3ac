/*
 * Checks that a form definition comes out the same whether parsed from text or read from its
 * binary stream, and that damaged streams are refused with an EReadError naming the byte.
 * ParseFormDefinition turns text into a TFormObject tree, WriteFormStream turns that into bytes,
 * and ReadFormStream turns bytes back into a tree, which ExpectSameObject walks beside the first.
 * Compiled definitions come from files and Qt resources, while damaged ones are built by hand with
 * StreamBuilder. The last test builds two real forms and compares their controls, their painted
 * pictures and where the picture bytes lie.
 */
#include "tests/vcl/TestSupport.h"

#include "vcl/Button.h"
#include "vcl/Exceptions.h"
#include "vcl/Form.h"
#include "vcl/FormParser.h"
#include "vcl/FormReader.h"
#include "vcl/FormStream.h"
#include "vcl/Image.h"
#include "vcl/graphics/Bitmap.h"
#include "vcl/graphics/Icon.h"
#include "vcl/graphics/JPEGImage.h"

#include <QImage>
#include <QPainter>
#include <QResource>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace vcl;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened is recorded as a failure and gives an empty string. ASSERT_TRUE
// cannot be used here, because it returns without a value and this function has one to return.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Wraps the resource's own bytes without copying them, which the address comparisons in the tests
// below rely on. The bytes belong to the registered resource, so they outlive the local QResource.
SharedBytes Resource(const char* path)
{
    const QResource resource(QString::fromUtf8(path));
    EXPECT_TRUE(resource.isValid()) << path;
    // For a compressed resource data() would give the compressed bytes, and neither the reader nor
    // the address checks could use those.
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << path;
    return SharedBytes::InPlace({resource.data(), std::size_t(resource.size())});
}

// Text for failure messages only. Strings get quotes so that 'clRed' and the identifier clRed look
// different, but sets and binary blocks show just their size, so two unequal ones of the same size
// print alike.
std::string ValueText(const TFormValue& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::int64_t>)
                return std::to_string(held);
            else if constexpr (std::is_same_v<T, std::string>)
                return "'" + held + "'";
            else if constexpr (std::is_same_v<T, TFormValue::Identifier>)
                return held.name;
            else if constexpr (std::is_same_v<T, TFormValue::Set>)
                return "a set of " + std::to_string(held.members.size());
            else
                return "a binary block of " + std::to_string(held.size()) + " bytes";
        },
        value.value);
}

// Compares two definitions object by object and property by property, naming the first
// place where they part.
void ExpectSameObject(const TFormObject& expected, const TFormObject& actual, const std::string& path = "")
{
    // The path grows with each level, so a property of a nested object is reported as, for
    // example, /Form1/Panel1.Caption.
    const std::string where = path + "/" + expected.name;
    EXPECT_EQ(actual.name, expected.name) << where;
    EXPECT_EQ(actual.className, expected.className) << where;
    EXPECT_EQ(actual.line, expected.line) << where;
    // The sizes must agree before the loop indexes both lists with one counter. A failed ASSERT
    // leaves only this call, so the caller still goes on to the object's siblings.
    ASSERT_EQ(actual.properties.size(), expected.properties.size()) << where;
    for (std::size_t index = 0; index < expected.properties.size(); ++index) {
        const TFormProperty& want = expected.properties[index];
        const TFormProperty& got = actual.properties[index];
        const std::string property = where + "." + want.name;
        EXPECT_EQ(got.name, want.name) << property;
        EXPECT_EQ(got.line, want.line) << property;
        EXPECT_EQ(got.value.line, want.value.line) << property;
        // The variant's index tells a wrong kind of value, such as a string read as an identifier,
        // from a wrong value of the right kind.
        EXPECT_EQ(got.value.value.index(), want.value.value.index()) << property;
        EXPECT_TRUE(got.value == want.value)
            << property << ": " << ValueText(got.value) << " in place of " << ValueText(want.value);
    }
    ASSERT_EQ(actual.children.size(), expected.children.size()) << where;
    for (std::size_t index = 0; index < expected.children.size(); ++index)
        ExpectSameObject(expected.children[index], actual.children[index], where);
}

// Visits depth first: an object's own blocks in property order, then those of its children. The
// visitor gets a reference to the block inside the tree, so it must not keep that reference longer
// than the tree lives.
void ForEachBinary(const TFormObject& object, const std::function<void(const SharedBytes&)>& visit)
{
    for (const TFormProperty& property : object.properties)
        if (const auto* binary = std::get_if<TFormValue::Binary>(&property.value.value))
            visit(*binary);
    for (const TFormObject& child : object.children)
        ForEachBinary(child, visit);
}

// The same definition, as text and as the stream the build compiled from it.
struct CompiledCase {
    const char* name;
    // The path of the text file, read with ReadFile.
    const char* text;
    // The Qt resource path of the compiled stream, read with Resource.
    const char* stream;
    // How many binary values the whole tree holds, nested objects included.
    int binaryBlocks;
};

class CompiledFormTest : public testing::TestWithParam<CompiledCase> {};

TEST_P(CompiledFormTest, BothReadersGiveTheSameObjectsPropertiesValuesAndLines)
{
    const SharedBytes stream = Resource(GetParam().stream);
    ASSERT_TRUE(IsFormStream(stream.Span()));
    const TFormObject fromText = ParseFormDefinition(ReadFile(GetParam().text));
    const TFormObject fromStream = ReadFormStream(stream);
    ExpectSameObject(fromText, fromStream);
    // Compares the whole trees once more with their own operator, in case they differ in something
    // ExpectSameObject does not look at.
    EXPECT_TRUE(fromStream == fromText);
    // The stream holds what the text says, and nothing else.
    EXPECT_EQ(WriteFormStream(fromText), Bytes(stream.begin(), stream.end()));
}

// Proves that the reader hands out views into the stream instead of copies: each block has to
// start and end within the stream's address range.
TEST_P(CompiledFormTest, BinaryBlocksArePartsOfTheStream)
{
    const SharedBytes stream = Resource(GetParam().stream);
    int blocks = 0;
    ForEachBinary(ReadFormStream(stream), [&](const SharedBytes& block) {
        ++blocks;
        EXPECT_GE(block.data(), stream.data());
        EXPECT_LE(block.data() + block.size(), stream.data() + stream.size());
        // The offset is counted from the start of the stream, so a block's end is aligned in
        // memory only if the stream itself starts on a 4-byte boundary.
        EXPECT_EQ((block.data() + block.size() - stream.data()) % 4, 0) << "a block ends off a 4-byte boundary";
    });
    // Without the count the checks above would also pass if no block had been visited at all.
    EXPECT_EQ(blocks, GetParam().binaryBlocks);
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, CompiledFormTest,
    testing::Values(CompiledCase{"GoodForm", LUNAPA_TEST_FORMS_DIR "/TGOODFORM", ":/streams/TGOODFORM", 0},
                    // The program's own: the icon and nine pictures.
                    CompiledCase{"MainWindow", LUNAPA_UI_FORM_TEXT, ":/streams/TFORM1", 10}),
    [](const testing::TestParamInfo<CompiledCase>& info) { return std::string(info.param.name); });

// Sends one definition with each kind of value through the writer and the reader. It includes both
// ends of the 64-bit range, a doubled quote, a surrogate pair given as two character codes, a
// string continued with a plus sign, an empty set, an empty block and a block split over two
// lines.
TEST(FormStream, KeepsEveryKindOfValueAndItsLine)
{
    const TFormObject text = ParseFormDefinition("object Form1: TForm1\n"
                                                 "  Left = 0\n"
                                                 "  Top = -9223372036854775808\n"
                                                 "  Width = 9223372036854775807\n"
                                                 "  Height = -64\n"
                                                 "  Caption = 'It''s'#32'ルナパ'#55357#56832 +\n"
                                                 "    ''\n"
                                                 "  Hint =\n"
                                                 "    'on the next line'\n"
                                                 "  Color = clBtnFace\n"
                                                 "  Font.Style = []\n"
                                                 "  Anchors = [akLeft, akTop]\n"
                                                 "  Icon.Data = {}\n"
                                                 "  Picture.Data = {00FF10\n"
                                                 "    7F80}\n"
                                                 "  object Panel1: TPanel\n"
                                                 "    object Image1: TImage\n"
                                                 "      Picture.Data = {0A}\n"
                                                 "    end\n"
                                                 "  end\n"
                                                 "  object Button1: TButton\n"
                                                 "  end\n"
                                                 "end\n");
    // The written bytes are a temporary that ends with this statement, while the blocks in the
    // result are compared afterwards, so the result has to keep those bytes alive.
    const TFormObject stream = ReadFormStream(WriteFormStream(text));
    ExpectSameObject(text, stream);
    EXPECT_EQ(std::get<std::int64_t>(stream.properties[1].value.value), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(stream.properties[5].line, 8);
    EXPECT_EQ(stream.properties[5].value.line, 9);
}

// Opens exactly kMaxFormNesting objects inside one another, the deepest nesting that has to work.
// NestedPanels with one level more is the matching refusal among the damaged streams.
TEST(FormStream, ReadsObjectsNestedAsDeepAsTheTextAllows)
{
    std::string deepest;
    for (int depth = 0; depth < kMaxFormNesting; ++depth)
        deepest += "object P" + std::to_string(depth) + ": TPanel\n";
    for (int depth = 0; depth < kMaxFormNesting; ++depth)
        deepest += "end\n";
    const TFormObject text = ParseFormDefinition(deepest);
    EXPECT_TRUE(ReadFormStream(WriteFormStream(text)) == text);
}

// A small stream, written by hand so that each damage below names its byte.
class StreamBuilder {
public:
    // Each stream starts with the signature, which takes offsets 0 to 3, so the first object's
    // line is at offset 4.
    StreamBuilder() : bytes_(kFormStreamSignature.begin(), kFormStreamSignature.end()) {}
    StreamBuilder& Byte(std::uint8_t byte)
    {
        bytes_.push_back(byte);
        return *this;
    }
    // Writes the length as a single byte and then the characters. The cast drops everything above
    // the low eight bits, so this suits only short texts like the names used here.
    StreamBuilder& Text(const std::string& text)
    {
        Byte(std::uint8_t(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    // An object's line, name and class.
    StreamBuilder& Object(const std::string& name = "F", const std::string& className = "TForm")
    {
        // The line is always 1. The caller still has to add the property count with its properties
        // and then the child count with its children, in that order.
        return Byte(1).Text(name).Text(className);
    }
    // Returns a copy, so the builder keeps its bytes.
    Bytes Take() const { return bytes_; }

private:
    Bytes bytes_;
};

struct DamageCase {
    const char* what;
    // The complete stream given to the reader, signature included where the case has one.
    Bytes stream;
    std::size_t byte;    // the byte the message names, counted from 1
    const char* message; // what it says is wrong
};

// Each case must fail with EReadError. Any other exception leaves the test body and is reported by
// the test framework as a failure.
class DamagedStreamTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStreamTest, FailsWithAReadErrorNamingTheByte)
{
    try {
        const TFormObject read = ReadFormStream(GetParam().stream);
        FAIL() << "read an object named " << read.name;
    } catch (const EReadError& error) {
        const std::string message = error.Message();
        // The space before the number keeps a short number from matching the end of a longer one:
        // byte 1 is not found in a message about byte 21.
        EXPECT_NE(message.find(" " + std::to_string(GetParam().byte) + " バイト目"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    }
}

// A form with one property, Left = 5: its name's length at offset 15, its value's tag at 20.
Bytes OneProperty()
{
    return StreamBuilder().Object().Byte(1).Byte(1).Text("Left").Byte(1).Byte(1).Byte(10).Byte(0).Take();
}

// Keeps the first bytes of a copy. The length should not exceed the size, because resize would
// then add zero bytes instead of cutting.
Bytes Cut(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

// Changes one byte of a copy. The offset counts from 0 while DamageCase::byte counts from 1, so
// damage at offset 20 is expected as byte 21. An offset outside the stream throws instead of
// writing there.
Bytes WithByte(Bytes bytes, std::size_t at, std::uint8_t value)
{
    bytes.at(at) = value;
    return bytes;
}

// Builds one chain of objects: depth - 1 panels with no properties and one child each, then a last
// one with neither. Nothing closes an object, since the counts already say where it ends.
Bytes NestedPanels(int depth)
{
    StreamBuilder builder;
    for (int level = 1; level < depth; ++level)
        builder.Object("P" + std::to_string(level), "TPanel").Byte(0).Byte(1);
    builder.Object("Last", "TPanel").Byte(0).Byte(0);
    return builder.Take();
}

// The byte named is where the faulty item starts: for a bad name its length byte, not the bad
// character. The line of 0x80 four times and 0x08 carries seven bits a byte, giving 8 << 28 =
// 2^31, one more than an int holds. In the nesting case P1 to P9 take 13 bytes each and P10 to P64
// take 14, so with the signature 4 + 117 + 770 = 891 bytes come before the object one level too
// deep, which starts at byte 892.
INSTANTIATE_TEST_SUITE_P(
    Streams, DamagedStreamTest,
    testing::Values(
        DamageCase{"an empty stream", {}, 1, "識別子"},
        DamageCase{"a text definition", Bytes{'o', 'b', 'j', 'e', 'c', 't', ' '}, 1, "識別子"},
        DamageCase{"another signature's version", WithByte(OneProperty(), 3, 2), 1, "識別子"},
        DamageCase{"a stream cut in a name", Cut(OneProperty(), 17), 16, "終わりを超えて"},
        DamageCase{"a stream cut before the children", Cut(OneProperty(), 23), 24, "途中で終わって"},
        DamageCase{"a byte after the root",
                   StreamBuilder().Object().Byte(0).Byte(0).Byte(0).Take(),
                   16,
                   "ルートオブジェクトの後"},
        DamageCase{"an unknown value tag", WithByte(OneProperty(), 20, 6), 21, "種類 6 は"},
        DamageCase{"a tag of zero", WithByte(OneProperty(), 20, 0), 21, "種類 0 は"},
        DamageCase{"an empty class name", StreamBuilder().Object("F", "").Byte(0).Byte(0).Take(), 8, "名前が必要"},
        DamageCase{"a name with a space", StreamBuilder().Object("F G").Byte(0).Byte(0).Take(), 6, "名前が必要"},
        DamageCase{"a name that starts with a dot", WithByte(OneProperty(), 16, '.'), 16, "名前が必要"},
        DamageCase{"an identifier with a quote",
                   StreamBuilder().Object().Byte(1).Byte(1).Text("Color").Byte(3).Byte(1).Text("cl'Red").Byte(0).Take(),
                   24,
                   "名前が必要"},
        DamageCase{
            "a set member that is empty",
            StreamBuilder().Object().Byte(1).Byte(1).Text("Font.Style").Byte(4).Byte(1).Byte(1).Text("").Byte(0).Take(),
            30,
            "名前が必要"},
        DamageCase{"a property count past the end", StreamBuilder().Object().Byte(0x7F).Take(), 14, "終わりを超えて"},
        DamageCase{"a binary length past the end",
                   StreamBuilder()
                       .Object()
                       .Byte(1)
                       .Byte(1)
                       .Text("Icon.Data")
                       .Byte(5)
                       .Byte(1)
                       .Byte(0x80)
                       .Byte(0x01)
                       .Byte(0)
                       .Take(),
                   28,
                   "終わりを超えて"},
        DamageCase{"a line past an int",
                   StreamBuilder()
                       .Byte(0x80)
                       .Byte(0x80)
                       .Byte(0x80)
                       .Byte(0x80)
                       .Byte(0x08)
                       .Text("F")
                       .Text("TForm")
                       .Byte(0)
                       .Byte(0)
                       .Take(),
                   5,
                   "行番号が範囲外"},
        DamageCase{"a number past 64 bits",
                   [] {
                       StreamBuilder builder;
                       builder.Object().Byte(1).Byte(1).Text("Left").Byte(1).Byte(1);
                       // Nine bytes of seven bits each fill 63 bits, which leaves room for a
                       // single bit in the tenth byte.
                       for (int byte = 0; byte < 9; ++byte)
                           builder.Byte(0xFF);
                       // The 0x02 in the tenth byte stands for 2 << 63 = 2^64, the first bit that
                       // no longer fits.
                       return builder.Byte(0x02).Byte(0).Take();
                   }(),
                   23,
                   "64 ビット"},
        DamageCase{"objects nested too deep", NestedPanels(kMaxFormNesting + 1), 892, "64 段を超え"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return test_support::TestName(info.param.what); });

TEST(FormStream, TheHandBuiltStreamReadsWhole)
{
    // The stream the damages above start from is itself well formed.
    const TFormObject form = ReadFormStream(OneProperty());
    ASSERT_EQ(form.properties.size(), 1u);
    EXPECT_EQ(form.properties[0].name, "Left");
    EXPECT_EQ(std::get<std::int64_t>(form.properties[0].value.value), 5);
    // The deepest chain allowed still reads, so the refusal of one level more comes from the limit
    // and not from the way the chain is built.
    EXPECT_EQ(ReadFormStream(NestedPanels(kMaxFormNesting)).children.size(), 1u);
}

// Every cut and every changed byte of a real stream either reads or fails with the reader's
// error; the sanitizer build sees any read past the data.
TEST(FormStream, EveryCutAndChangedByteGivesAReadErrorOrADefinition)
{
    const SharedBytes whole = Resource(":/streams/TGOODFORM");
    const Bytes good(whole.begin(), whole.end());
    int refused = 0;
    // Catches only EReadError, so any other exception ends the test as a failure.
    const auto read = [&refused](const Bytes& bytes) {
        try {
            ReadFormStream(bytes);
        } catch (const EReadError&) {
            ++refused;
        }
    };
    // Stops one short of the full length. Each shorter stream, the empty one included, must be
    // refused, so the count has to equal the stream's size.
    for (std::size_t length = 0; length < good.size(); ++length)
        read(Cut(good, length));
    EXPECT_EQ(refused, int(good.size())) << "a cut stream was read";
    // A changed byte may still give a valid definition, so the results are not counted here. The
    // change with 0x80 flips the bit that continues a number into the next byte. Where the byte
    // already is 0x00 or 0xFF, one of the three changes leaves the stream as it was.
    for (std::size_t at = 0; at < good.size(); ++at)
        for (const std::uint8_t change : {std::uint8_t(0x00), std::uint8_t(0xFF), std::uint8_t(good[at] ^ 0x80)})
            read(WithByte(good, at, change));
}

// The main window built from its text and from its stream, the way the program builds it.
class TestMainForm : public TForm {
public:
    explicit TestMainForm(const TFormObject& definition) : TForm(nullptr)
    {
        // The handlers do nothing, because the test compares the built forms and never fires their
        // events.
        const THandlerTable handlers{{"FormCreate", [](TComponent*) {}}, {"Button1Click", [](TComponent*) {}}};
        ReadFormObject(*this, definition, handlers);
    }
};

QImage Painted(TGraphic& graphic)
{
    QImage canvas(graphic.Width(), graphic.Height(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so without the fill two equal graphics could differ
    // wherever they paint nothing.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    graphic.Draw(painter, QPoint(0, 0));
    return canvas;
}

void ExpectSameControl(const TControl& expected, const TControl& actual)
{
    const std::string& name = expected.Name();
    EXPECT_EQ(actual.Name(), name);
    EXPECT_EQ(typeid(actual), typeid(expected)) << name;
    // A control without a parent counts as having an empty parent name, so the form itself can be
    // compared too.
    EXPECT_EQ(actual.Parent() ? actual.Parent()->Name() : "", expected.Parent() ? expected.Parent()->Name() : "")
        << name;
    EXPECT_EQ(actual.BoundsRect(), expected.BoundsRect()) << name;
    EXPECT_EQ(actual.Visible(), expected.Visible()) << name;
    EXPECT_EQ(actual.Color(), expected.Color()) << name;
    EXPECT_EQ(actual.ParentColor(), expected.ParentColor()) << name;
    EXPECT_EQ(actual.Font().Name(), expected.Font().Name()) << name;
    EXPECT_EQ(actual.Font().Height(), expected.Font().Height()) << name;
    EXPECT_EQ(actual.Font().Color(), expected.Font().Color()) << name;
    EXPECT_EQ(actual.Font().Charset(), expected.Font().Charset()) << name;
    EXPECT_TRUE(actual.Font().Style() == expected.Font().Style()) << name;
    EXPECT_EQ(actual.ParentFont(), expected.ParentFont()) << name;
    EXPECT_EQ(actual.Caption(), expected.Caption()) << name;
    EXPECT_EQ(actual.Hint(), expected.Hint()) << name;
    EXPECT_EQ(actual.ShowHint(), expected.ShowHint()) << name;
    EXPECT_EQ(actual.ParentShowHint(), expected.ParentShowHint()) << name;
    // Only windowed controls have a tab order. The class check above does not stop the test, so
    // the cast of the other control to a reference throws if its class is wrong.
    if (const auto* windowed = dynamic_cast<const TWinControl*>(&expected)) {
        EXPECT_EQ(dynamic_cast<const TWinControl&>(actual).TabOrder(), windowed->TabOrder()) << name;
    }
}

TEST(FormStream, TheMainWindowFromEitherReaderHasTheSameComponentsAndPictures)
{
    // Kept for the whole test, since the addresses of the picture bytes are compared with its
    // range below.
    const SharedBytes stream = Resource(":/streams/TFORM1");
    TestMainForm fromText(ParseFormDefinition(ReadFile(LUNAPA_UI_FORM_TEXT)));
    TestMainForm fromStream(ReadFormStream(stream));

    // The form is compared on its own, and the loop below covers the components it owns.
    ExpectSameControl(fromText, fromStream);
    ASSERT_NE(fromText.Icon(), nullptr);
    ASSERT_NE(fromStream.Icon(), nullptr);
    EXPECT_EQ(fromStream.Icon()->Image(), fromText.Icon()->Image());

    // Has to hold before the loop, which uses one index for both forms.
    ASSERT_EQ(fromStream.ComponentCount(), fromText.ComponentCount());
    int jpegs = 0;
    for (int index = 0; index < fromText.ComponentCount(); ++index) {
        // The casts to references throw for a component that is not a control, so the loop takes
        // for granted that the form owns controls only.
        const auto& expected = dynamic_cast<const TControl&>(*fromText.Component(index));
        const auto& actual = dynamic_cast<const TControl&>(*fromStream.Component(index));
        ExpectSameControl(expected, actual);
        const auto* expectedImage = dynamic_cast<const TImage*>(&expected);
        if (!expectedImage)
            continue;
        TGraphic* want = const_cast<TImage*>(expectedImage)->Picture().Graphic();
        TGraphic* got = const_cast<TImage&>(dynamic_cast<const TImage&>(actual)).Picture().Graphic();
        ASSERT_NE(want, nullptr) << expected.Name();
        ASSERT_NE(got, nullptr) << expected.Name();
        EXPECT_EQ(typeid(*got), typeid(*want)) << expected.Name();
        // Painting has to come before the JPEG checks below, which expect exactly one decoding to
        // have happened by then.
        EXPECT_EQ(Painted(*got), Painted(*want)) << expected.Name();
        const auto inStream = [&stream](const std::uint8_t* bytes) {
            return bytes >= stream.data() && bytes < stream.data() + stream.size();
        };
        // The program's stream lies on a 4-byte boundary wherever its resource data does, as on
        // x86-64, whose arrays of 16 bytes and more start on 16-byte boundaries.
        if (const auto* bitmap = dynamic_cast<const TBitmap*>(got); bitmap && std::uintptr_t(stream.data()) % 4 == 0) {
            EXPECT_TRUE(inStream(bitmap->StoredRows().constBits())) << expected.Name() << "'s rows were copied";
        }
        if (const auto* jpeg = dynamic_cast<const TJPEGImage*>(got)) {
            ++jpegs;
            // Compressed where it lies in the stream, decoded once it was painted.
            EXPECT_TRUE(inStream(jpeg->Data().data())) << expected.Name();
            EXPECT_EQ(jpeg->DecodeCount(), 1) << expected.Name();
        }
    }
    // Makes sure that the JPEG checks in the loop really ran.
    EXPECT_EQ(jpegs, 3);
}

} // namespace
