// Compiles a text form definition into the stream the program embeds:
//   form_compiler DEFINITION STREAM [--text TEXT] [--file NAME FILE | --picture NAME CLASS FILE]...
// Each @NAME@ in the definition is first filled with the hexadecimal digits a binary block
// holds: of FILE's bytes (--file), or of the picture record of FILE as graphic class CLASS
// (--picture). --text also writes the filled definition, for the tests that read the text.
// A placeholder with no file, a file that cannot be read or a definition the parser refuses
// fails the build with the reason.

#include "vcl/Exceptions.h"
#include "vcl/FormParser.h"
#include "vcl/FormStream.h"

#include <cstdio>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const std::string& path, std::span<const char> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out.flush());
}

// Lower-case digits, two a byte, on one line.
std::string Hex(const Bytes& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0xF]);
    }
    return hex;
}

bool IsPlaceholderChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The text with every @NAME@ replaced by fills[NAME]; an @ that opens no placeholder stays.
std::string Fill(std::string_view text, const std::map<std::string, std::string, std::less<>>& fills)
{
    std::string filled;
    std::size_t from = 0;
    for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', from)) {
        std::size_t end = at + 1;
        while (end < text.size() && IsPlaceholderChar(text[end]))
            ++end;
        filled.append(text.substr(from, at - from));
        if (end == at + 1 || end == text.size() || text[end] != '@') {
            filled.push_back('@');
            from = at + 1;
            continue;
        }
        const std::string_view name = text.substr(at + 1, end - at - 1);
        const auto fill = fills.find(name);
        if (fill == fills.end())
            throw std::runtime_error("no file given for @" + std::string(name) + "@");
        filled.append(fill->second);
        from = end + 1;
    }
    filled.append(text.substr(from));
    return filled;
}

struct Arguments {
    std::string definition, stream, text;
    std::map<std::string, std::string, std::less<>> fills;
};

// Reads the options, and the files they name into the fills.
Arguments ReadArguments(int argc, char** argv)
{
    if (argc < 3)
        throw std::invalid_argument("usage: " + std::string(argv[0])
                                    + " DEFINITION STREAM [--text TEXT]"
                                      " [--file NAME FILE | --picture NAME CLASS FILE]...");
    Arguments arguments{argv[1], argv[2], {}, {}};
    const auto contents = [](const std::string& path) {
        const std::optional<std::string> bytes = ReadFile(path);
        if (!bytes)
            throw std::runtime_error("cannot read " + path);
        return Bytes(bytes->begin(), bytes->end());
    };
    for (int at = 3; at < argc;) {
        const std::string option = argv[at];
        const int count = option == "--text" ? 1 : option == "--file" ? 2 : option == "--picture" ? 3 : 0;
        if (count == 0)
            throw std::invalid_argument(std::string(argv[0]) + ": unknown option " + option);
        if (at + count >= argc)
            throw std::invalid_argument(std::string(argv[0]) + ": too few operands for " + option);
        const std::vector<std::string> operands(argv + at + 1, argv + at + 1 + count);
        if (option == "--text")
            arguments.text = operands[0];
        else if (option == "--file")
            arguments.fills[operands[0]] = Hex(contents(operands[1]));
        else
            arguments.fills[operands[0]] = Hex(vcl::PictureRecord(operands[1], contents(operands[2])));
        at += 1 + count;
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Arguments arguments = ReadArguments(argc, argv);
        const std::optional<std::string> definition = ReadFile(arguments.definition);
        if (!definition)
            throw std::runtime_error("cannot read " + arguments.definition);
        const std::string text = Fill(*definition, arguments.fills);
        if (!arguments.text.empty() && !WriteFile(arguments.text, text))
            throw std::runtime_error("cannot write " + arguments.text);
        try {
            const Bytes stream = vcl::WriteFormStream(vcl::ParseFormDefinition(text));
            if (!WriteFile(arguments.stream, {reinterpret_cast<const char*>(stream.data()), stream.size()}))
                throw std::runtime_error("cannot write " + arguments.stream);
        } catch (const vcl::EReadError& error) {
            std::fprintf(stderr, "%s: %s\n", arguments.definition.c_str(), error.what());
            return 1;
        }
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
