#include "core/task/VbaText.h"

#include "core/util/SettingsLight.h"

namespace
{
constexpr wchar_t kQuote = L'"';
constexpr std::wstring_view kConcatenation = L" & ";
constexpr std::wstring_view kContinuation = L"_\r\n";

// VBA allows a line 1023 characters and a statement 24 continuations, and the macro's own code and other values share
// both. So a text's first lines of character codes are short, and only one that needs many lines gets long ones.
constexpr size_t kShortLine = 100;
constexpr int kShortLineCount = 8;
constexpr size_t kLongLine = 600;
constexpr size_t kLongestPlaceholder = 32;

bool gbNeedsCharacterCode(wchar_t character)
{
    const bool isControl = character < 0x20 || (character >= 0x7F && character < 0xA0);
    return isControl || character > (gbNewUnicodeSupport() ? 0x7F : 0xFF);
}

/// Writes a text as a chain of literals and character codes.
class ExpressionWriter
{
public:
    enum e_place
    {
        kInsideLiteral,
        kOnItsOwn
    };

    explicit ExpressionWriter(e_place place) : mlPlace(place), mbInLiteral(place == kInsideLiteral) {}

    void mvWrite(std::wstring_view text)
    {
        for (const wchar_t character : text)
        {
            if (gbNeedsCharacterCode(character))
                mvWriteCharacterCode(character);
            else
                mvWriteInLiteral(character);
        }
    }

    void mvWriteLineFeed()
    {
        if (mbLineHolds(kLongLine))
            mvContinueOnNextLine();
        mvOpenLiteral();
        moCode += kVbLineFeedSplice;
    }

    /// The code, which ends in the kind of place where it began.
    std::wstring moFinish()
    {
        if (mlPlace == kInsideLiteral)
            mvOpenLiteral();
        else
            mvCloseLiteral();
        return moCode;
    }

private:
    void mvWriteInLiteral(wchar_t character)
    {
        // A placeholder in the text is filled in later, so a literal is cut before one and never inside it.
        if (mbLineHolds(character == L'<' ? kLongLine : kLongLine + kLongestPlaceholder))
            mvContinueOnNextLine();
        mvOpenLiteral();
        moCode.append(character == kQuote ? 2 : 1, character);
    }

    void mvWriteCharacterCode(wchar_t character)
    {
        mvCloseLiteral();
        if (mbLineHolds(mlContinuations < kShortLineCount ? kShortLine : kLongLine))
            mvContinueOnNextLine();
        mvConcatenate();
        moCode += L"ChrW(" + std::to_wstring(static_cast<unsigned>(character)) + L")";
    }

    void mvOpenLiteral()
    {
        if (mbInLiteral)
            return;
        mvConcatenate();
        moCode += kQuote;
        mbInLiteral = true;
    }

    void mvCloseLiteral()
    {
        if (mbInLiteral)
            moCode += kQuote;
        mbInLiteral = false;
    }

    void mvConcatenate()
    {
        if (moCode.size() > mlLineStart)
            moCode += kConcatenation;
    }

    bool mbLineHolds(size_t length) const { return moCode.size() - mlLineStart >= length; }

    void mvContinueOnNextLine()
    {
        mvCloseLiteral();
        moCode.append(kConcatenation).append(kContinuation);
        mlLineStart = moCode.size();
        ++mlContinuations;
    }

    e_place mlPlace;
    bool mbInLiteral;
    std::wstring moCode;
    size_t mlLineStart = 0;
    int mlContinuations = 0;
};
} // namespace

std::wstring goEncodeForVbLiteral(std::wstring_view text)
{
    ExpressionWriter writer(ExpressionWriter::kInsideLiteral);
    writer.mvWrite(text);
    return writer.moFinish();
}

std::wstring goEncodeLinesForVbLiteral(std::wstring_view text)
{
    constexpr std::wstring_view kLineEnd = L"\r\n";
    ExpressionWriter writer(ExpressionWriter::kInsideLiteral);
    for (size_t end = text.find(kLineEnd); end != std::wstring_view::npos; end = text.find(kLineEnd))
    {
        writer.mvWrite(text.substr(0, end));
        writer.mvWriteLineFeed();
        text.remove_prefix(end + kLineEnd.size());
    }
    writer.mvWrite(text);
    return writer.moFinish();
}

std::wstring goMakeVbStringExpression(std::wstring_view text)
{
    ExpressionWriter writer(ExpressionWriter::kOnItsOwn);
    writer.mvWrite(text);
    return writer.moFinish();
}

bool gbNewUnicodeSupport()
{
    static const bool isOn = [] {
        DWORD setting = 0;
        return !Registry(HKEY_CURRENT_USER, kAddInKey).mbGetDword(L"NewUnicodeSupport", setting) || setting != 0;
    }();
    return isOn;
}
