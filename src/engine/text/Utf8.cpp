/*
 * Decodes and encodes UTF-8 and finds where a text may be cut or a line may end, with ICU doing
 * the segmentation. Positions are byte offsets into the given text. A thread keeps one finder for
 * characters and one for lines and points it at each text in turn; line ends are then thinned out
 * for Korean.
 */
#include "engine/text/Utf8.h"

#include "engine/core/errors/Failure.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;

// One kind of ICU's boundaries. Opening one is slow, so each is kept.
class BoundaryFinder {
public:
    explicit BoundaryFinder(UBreakIteratorType type) {
        UErrorCode status = U_ZERO_ERROR;
        mIterator.adoptInstead(ubrk_open(type, "", nullptr, 0, &status));
        Check(status);
    }

    ~BoundaryFinder() { utext_close(&mView); }
    BoundaryFinder(const BoundaryFinder&) = delete;
    BoundaryFinder& operator=(const BoundaryFinder&) = delete;

    void Find(std::string_view text, std::vector<std::size_t>& ends) {
        UErrorCode status = U_ZERO_ERROR;
        utext_openUTF8(&mView, text.data(), std::ssize(text), &status);
        ubrk_setUText(mIterator.getAlias(), &mView, &status);
        Check(status);
        ends.clear();
        // The iterator starts at 0 and does not report it, so an empty text gives no ends and any
        // other gives its size as the last.
        for (int end; (end = ubrk_next(mIterator.getAlias())) != UBRK_DONE;)
            ends.push_back(end);
    }

private:
    static void Check(UErrorCode status) {
        if (U_FAILURE(status))
            throw Failure("Text cannot be split: {}", u_errorName(status));
    }

    icu::LocalUBreakIteratorPointer mIterator;
    // Opened on each text in turn, so that its room is kept.
    UText mView = UTEXT_INITIALIZER;
};

const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

char32_t Before(std::string_view text, std::size_t position) {
    auto index = static_cast<std::int32_t>(position);
    UChar32 codePoint;
    U8_PREV_OR_FFFD(Bytes(text), 0, index, codePoint);
    return codePoint;
}

bool IsHangul(char32_t codePoint) {
    // Script extensions also list Hangul for some shared punctuation; the letter test keeps that
    // out.
    return uscript_hasScript(codePoint, USCRIPT_HANGUL) && u_isalpha(codePoint);
}

// ICU would end a line after any Korean syllable, which is hard on a young reader.
bool IsInsideKoreanWord(std::string_view text, std::size_t position) {
    // The end of the text stays a line end, and there is no byte there for Next to read.
    if (position == text.size())
        return false;
    const char32_t before = Before(text, position);
    const char32_t after = Utf8::Next(text, position);
    if (u_isUWhiteSpace(before) || before == kZeroWidthSpace)
        return false;
    // In "가나 다" ICU offers bytes 3, 7 and 10. Byte 3 lies between two syllables and is dropped; 7
    // follows a space and 10 is the end, so both stay.
    return IsHangul(after) || (IsHangul(before) && u_isalnum(after));
}

} // namespace

namespace Utf8 {

char32_t Next(std::string_view text, std::size_t& position) {
    UChar32 codePoint;
    // Moves by at least one byte even over malformed input, which lets Decode's loop finish.
    U8_NEXT_OR_FFFD(Bytes(text), position, text.size(), codePoint);
    return codePoint;
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t position = 0; position < text.size();)
        codePoints += Next(text, position);
    return codePoints;
}

std::string Encode(char32_t codePoint) {
    // U8_APPEND_UNSAFE checks nothing, so values that UTF-8 cannot express are replaced first.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint))
        codePoint = kReplacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    return {bytes, length};
}

std::vector<std::size_t> CharacterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    CharacterEnds(text, ends);
    return ends;
}

void CharacterEnds(std::string_view text, std::vector<std::size_t>& ends) {
    thread_local BoundaryFinder finder(UBRK_CHARACTER);
    finder.Find(text, ends);
}

std::size_t CountCharacters(std::string_view text) {
    return CharacterEnds(text).size();
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    const std::vector<std::size_t> ends = CharacterEnds(text);
    count = std::min(count, ends.size());
    // At a count of 0, count - 1 would wrap around. With "e", a combining acute and "a", the ends
    // are 3 and 4, so the first character is 3 bytes.
    return text.substr(0, count == 0 ? 0 : ends[count - 1]);
}

std::vector<std::size_t> WordEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    WordEnds(text, ends);
    return ends;
}

void WordEnds(std::string_view text, std::vector<std::size_t>& ends) {
    thread_local BoundaryFinder finder(UBRK_LINE);
    finder.Find(text, ends);
    std::erase_if(ends, [text](std::size_t end) { return IsInsideKoreanWord(text, end); });
}

} // namespace Utf8
