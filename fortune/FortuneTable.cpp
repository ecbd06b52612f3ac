#include "fortune/FortuneTable.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace fortune {

namespace {

// The credit lines are set off to the right by runs of spaces in the label's
// proportional font, so every run is spelled out by kind and count.
std::string Repeated(std::string_view piece, int count)
{
    std::string run;
    for (int i = 0; i < count; ++i)
        run += piece;
    return run;
}

std::string Spaces(int count)
{
    return Repeated(" ", count); // U+0020
}

std::string IdeographicSpaces(int count) { return Repeated("\u3000", count); }

// Lines joined by single line feeds, with none at the end.
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    bool first = true;
    for (const std::string& line : lines) {
        if (!first)
            text += '\n';
        text += line;
        first = false;
    }
    return text;
}

// One U+3000, five U+0020, one U+3000, two U+0020, then the closing ideographic run.
std::string CreditIndent(int closingIdeographicSpaces)
{
    return IdeographicSpaces(1) + Spaces(5) + IdeographicSpaces(1) + Spaces(2)
           + IdeographicSpaces(closingIdeographicSpaces);
}

// Five U+0020, one U+3000, two U+0020, twenty-four U+3000.
std::string RuvoCredit() { return Spaces(5) + IdeographicSpaces(1) + Spaces(2) + IdeographicSpaces(24) + "（Ruvo）"; }

std::string ProvidedBy(int closingIdeographicSpaces, std::string_view name)
{
    return CreditIndent(closingIdeographicSpaces) + "（提供" + IdeographicSpaces(1) + std::string(name);
}

std::array<TFortune, 8> BuildTable()
{
    // Fortunes 3 to 5 share one credit line.
    const std::string sharedCredit = ProvidedBy(14, "豆狸 凪さん）");
    // One line of source for each line of the slip.
    // clang-format off
    return {{
        {1, TFortuneControl::Image1, "まこちゃん♀(アメリカンショートヘアー)", false,
         Lines({IdeographicSpaces(1) + "買ったばかりのポーチにネコキックされても怒ら",
                "ない。",
                "",
                "",
                ProvidedBy(13, "ぴのさん）")})},
        {2, TFortuneControl::Image2, "ぽんた♂＆みるく♀(雑種とチンチラシルバー)", false,
         Lines({IdeographicSpaces(1) + "いつまでも仲良く一緒にいようね。",
                "",
                "",
                "",
                ProvidedBy(13, "ぽるかさん）")})},
        {3, TFortuneControl::Image3, "ミック", true,
         Lines({"街で猫を見かけたら、足を止めて声をかけましょう。",
                "頭をスリスリしてくるのは、幸運を分けてくれている証。",
                "受け止めて、こちらからも愛撫しましょう。",
                "",
                sharedCredit})},
        {4, TFortuneControl::Image4, "ちび", true,
         Lines({IdeographicSpaces(1) + "お昼寝中の猫の前では、興奮させる様な動きは禁物",
                "です。精神的にも肉体的にも、リラックスさせてあげま",
                "しょう。",
                "",
                sharedCredit})},
        {5, TFortuneControl::Image5, "父ちゃん", true,
         Lines({"どっかり、だら\uFF5E、な猫を見ると、",  // U+FF5E fullwidth tilde
                "平和をつくづく感じます。",
                "横に座って、",
                "お茶でも飲みながら、話しかけてあげて下さい。",
                sharedCredit})},
        {6, TFortuneControl::Image6, "モルダー", true,
         Lines({IdeographicSpaces(1) + "エサを欲しがるのは、元気な証拠。",
                "疲れた大人達や、寂しそうな子供達に元気を分けてあ",
                "げる為に、猫達には沢山のエサが必要です。",
                "",
                RuvoCredit()})},
        {7, TFortuneControl::Image7, "スカリー", true,
         Lines({IdeographicSpaces(1) + "猫と目があったら、",
                IdeographicSpaces(2) + "優しく声を掛けてあげて。",
                IdeographicSpaces(3) + "猫だって優しい声は大好きです。",
                "",
                RuvoCredit()})},
        {8, TFortuneControl::Image8, "", false,
         Lines({IdeographicSpaces(1) + "今日は猫の機嫌が悪いみたい。",
                "明日は仲良くしてくれるかなぁ\uFF1F"})},  // U+FF1F fullwidth question mark
    }};
    // clang-format on
}

} // namespace

const std::array<TFortune, 8>& FortuneTable()
{
    static const std::array<TFortune, 8> table = BuildTable();
    return table;
}

const TFortune& FortuneOfNumber(int number)
{
    if (number < 1 || number > 8)
        throw std::out_of_range("a fortune number is 1 to 8");
    return FortuneTable()[number - 1];
}

} // namespace fortune
