// The legacy status scope over a host record: set, end, merge and reading a host's text safely.
#include "host/hostStatusRecord.h"
#include "qxerr/tools/trazStatus_errStatus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using qxerr::tLegacyStatus;
using qxhost::HostStatusRecord;

namespace
{
// Character i, counted from 1, is i % 10, so digits(12) gives "123456789012". A cut made one byte
// too early or too late therefore shows up as a different digit in the comparison.
std::string digits(std::size_t count)
{
    std::string text;
    for (std::size_t i = 1; i <= count; ++i) text += char('0' + i % 10);
    return text;
}

// UTF-8 continuation bytes have the form 10xxxxxx, and only these are rejected. An empty text
// passes, because its NUL masks to 0.
bool isValidUtf8Start(const char* text)
{
    return (static_cast<unsigned char>(text[0]) & 0xC0) != 0x80;
}

// Copies the full capacity rather than the text up to its NUL, so comparing two copies also
// reveals a write behind the end of the text.
std::vector<char> bytesOf(const qxerr_Status& status)
{
    return std::vector<char>(status.json, status.json + status.jsonCapacity);
}
}

TEST(LegacyStatus, SetCutsComponentAndFileOnCharacterBoundaries)
{
    struct Case
    {
        std::string component;
        std::string file;
        std::string storedComponent;
        std::string storedFile;
    };
    const std::string path130 = digits(130);
    const std::string e = "\xC3\xA9";  // two bytes
    // 48 bytes, then an é over bytes 49-50: the head keeps only the 48.
    const std::string straddling = std::string(48, 'h') + e + std::string(30, 'm') + e + std::string(48, 't');
    // A component keeps at most 9 bytes and a file at most 100. A longer file becomes 49 bytes of
    // head, two dots and 49 bytes of tail: for 130 digits the tail starts at 130 - 49 = 81. In the
    // last row the tail's 49 bytes would begin on the second byte of the second é, so it starts at
    // the first 't' and the result has 98 bytes.
    const Case cases[] = {
        {"qxzertaQOR", digits(100), "qxzertaQO", digits(100)},
        {"short", digits(101), "short", digits(101).substr(0, 49) + ".." + digits(101).substr(52)},
        {"", path130, "", path130.substr(0, 49) + ".." + path130.substr(81)},
        {"abcdefgh" + e, "f.cpp", "abcdefgh", "f.cpp"},
        {"abcdefg" + e, "", "abcdefg" + e, ""},
        {"x", straddling, "x", std::string(48, 'h') + ".." + std::string(48, 't')},
    };
    for (const Case& c : cases)
    {
        tLegacyStatus status = qxerr::freshLegacyStatus();
        ASSERT_TRUE(qxerr::setLegacyStatus(&status, -200811, c.component.c_str(), c.file.c_str(), 42));
        EXPECT_EQ(status.code, -200811);
        EXPECT_EQ(std::string(status.component), c.storedComponent);
        EXPECT_EQ(std::string(status.file), c.storedFile);
        EXPECT_EQ(status.line, 42u);
        EXPECT_EQ(status.reserved, 0u);
        // For the file of exactly 100 digits this is the terminator directly behind the text; the
        // field needs 101 bytes.
        EXPECT_EQ(status.file[100], '\0');
    }
    EXPECT_EQ(std::strlen(path130.c_str()), 130u);
}

TEST(LegacyStatus, SetKeepsTheRuleOfPrecedenceAndAShortStructure)
{
    tLegacyStatus status = qxerr::freshLegacyStatus();
    // The four calls walk through the precedence: 0 is refused, a warning replaces 0, an error
    // replaces the warning, and a second error is refused. The result tells whether the code was
    // taken, so the file still belongs to -1 afterwards.
    EXPECT_FALSE(qxerr::setLegacyStatus(&status, 0, "c", "f", 1));
    EXPECT_TRUE(qxerr::setLegacyStatus(&status, 7, "warn", "w.cpp", 1));
    EXPECT_TRUE(qxerr::setLegacyStatus(&status, -1, "err", "e.cpp", 2));
    EXPECT_FALSE(qxerr::setLegacyStatus(&status, -2, "later", "l.cpp", 3));
    EXPECT_EQ(status.code, -1);
    EXPECT_STREQ(status.file, "e.cpp");

    tLegacyStatus small;
    // The fill gives the text fields, line and reserved a known value, so a write to one of them
    // makes the memcmp below fail.
    std::memset(&small, 0xAB, sizeof small);
    // A size of 100 cannot cover the whole structure, as file alone needs 101 bytes. The call
    // still succeeds, but code is the one field it may change.
    small.structSize = 100;
    small.code = 0;
    tLegacyStatus expected = small;
    expected.code = -52005;
    EXPECT_TRUE(qxerr::setLegacyStatus(&small, -52005, "qxzertaQOR", "nString", 9));
    EXPECT_EQ(std::memcmp(&small, &expected, sizeof small), 0);
}

TEST(LegacyStatus, EndMergesFileLineAndCutComponentWithoutConstant)
{
    struct Case
    {
        int32_t hostCode;
        std::string hostText;
        int32_t expectedCode;
        std::string expectedText;
    };
    const std::string merged = R"({"file":"nString","line":42,"component":"qxzertaQO"})";
    // A host code of 0 or 7 gives way to the legacy error, text included, while -5 keeps both its
    // code and its text. The merged component has nine characters because the legacy field had
    // already cut it.
    const Case cases[] = {
        {0, "{}", -200811, merged},
        {7, R"({"file":"x.cpp","line":1})", -200811, merged},  // the warning's text is gone
        {-5, R"({"x":1})", -5, R"({"x":1})"},                   // an earlier error stays
    };
    for (const Case& c : cases)
    {
        HostStatusRecord host(c.hostCode, c.hostText, 64);
        tLegacyStatus legacy = qxerr::freshLegacyStatus();
        qxerr::setLegacyStatus(&legacy, -200811, "qxzertaQOR", "nString", 42);
        // True is expected in the third row as well, where the host's own error wins and nothing
        // is merged. The tests below get false when the code was stored but its text could not be.
        EXPECT_TRUE(qxerr::endLocalStatusScope(&legacy, host));
        EXPECT_EQ(host.status.code, c.expectedCode);
        EXPECT_EQ(host.text(), c.expectedText);
        EXPECT_TRUE(host.keepsContract());
    }
}

TEST(LegacyStatus, EndWithoutRoomStoresTheCodeAndAnEmptyObject)
{
    HostStatusRecord host(0, "{}", 16);
    // The file items do not fit into 16 bytes, so the merge has to ask the host for more, and each
    // request is refused. The code must reach the host all the same, with the text left as a valid
    // empty object. The first refusal does not keep the component from asking again.
    host.refuseAll = true;
    tLegacyStatus legacy = qxerr::freshLegacyStatus();
    qxerr::setLegacyStatus(&legacy, -52000, "qxzertaQOR", "nString", 3);
    EXPECT_FALSE(qxerr::endLocalStatusScope(&legacy, host));
    EXPECT_EQ(host.status.code, -52000);
    EXPECT_EQ(host.text(), "{}");
    EXPECT_EQ(host.asked, (std::vector<uint32_t>{258, 258}));  // for the file items, then the component
}

// A host reallocJson that hands back 258 bytes of an unterminated string before the marker:
// the merge stores the code and writes nothing rather than read past the buffer.
static uint8_t unterminatedBuffer(qxerr_Status* record, uint32_t newCapacity)
{
    // The old buffer is dropped before the new one is made, so its contents are not carried over.
    // A capacity of 0 only releases, which the test uses as its cleanup.
    delete[] record->json;
    record->json = nullptr;
    record->jsonCapacity = 0;
    if (newCapacity == 0) return 1;
    record->json = new char[newCapacity];
    std::memset(record->json, 'a', newCapacity);
    std::memcpy(record->json, "{\"", 2);
    // With this the buffer holds no zero byte at all: a search for the end of the text that
    // ignored jsonCapacity would run past the allocation.
    record->json[newCapacity - 1] = 'J';
    record->jsonCapacity = newCapacity;
    return 1;
}

TEST(LegacyStatus, EndNeverReadsPastAHostBufferWithoutItsNul)
{
    // Starting with no buffer and capacity 0 forces the merge to call unterminatedBuffer before it
    // can write.
    qxerr_Status host{0, 0, &unterminatedBuffer, nullptr};
    tLegacyStatus legacy = qxerr::freshLegacyStatus();
    qxerr::setLegacyStatus(&legacy, -200811, "qxzertaQOR", "nString", 7);
    EXPECT_FALSE(qxerr::endLocalStatusScope(&legacy, &host));
    EXPECT_EQ(host.code, -200811);
    EXPECT_EQ(host.jsonCapacity, 258u);
    // The length is passed explicitly because the buffer has no NUL for the string constructor to
    // stop at.
    EXPECT_EQ(std::string(host.json, 2), "{\"");  // nothing written
    unterminatedBuffer(&host, 0);
}

TEST(LegacyStatus, EndGivesAHostWithoutBufferOne)
{
    HostStatusRecord host(0);
    tLegacyStatus legacy = qxerr::freshLegacyStatus();
    qxerr::setLegacyStatus(&legacy, -50352, "qxzertaQOR", "nString", 5);
    EXPECT_TRUE(qxerr::endLocalStatusScope(&legacy, host));
    EXPECT_EQ(host.status.code, -50352);
    EXPECT_EQ(host.text(), R"({"file":"nString","line":5,"component":"qxzertaQO"})");
}

TEST(LegacyStatus, BeginCopiesTheHostStateFromTheEndsOfItsTexts)
{
    struct Case
    {
        std::string json;
        std::string component;
        std::string file;
        uint32_t line;
    };
    const std::string longPath = digits(120);
    const Case cases[] = {
        {R"({"file":"a.cpp","line":17,"component":"abcdefghijklmnop"})", "hijklmnop", "a.cpp", 17},
        {R"({"component" :  "qx", "file":")" + longPath + R"("})", "qx", longPath.substr(20), 0},
        // The last 9 raw bytes begin inside an escape: the copy begins after it.
        {R"({"component":"abcd\u00e9fghij"})", "fghij", "", 0},
        // ... or inside a UTF-8 sequence: the copy begins at the next character.
        {"{\"component\":\"a\xC3\xA9" "bcdefghi\"}", "bcdefghi", "", 0},
        // ... or inside a surrogate pair of escapes: the pair is passed over whole.
        {R"({"component":"x\ud83d\ude00ab"})", "ab", "", 0},
        {R"({"component":"","file":3,"line":"x"})", "", "", 0},
        {"not json", "", "", 0},
    };
    for (const Case& c : cases)
    {
        HostStatusRecord host(-1, c.json, 256);
        tLegacyStatus legacy = qxerr::freshLegacyStatus();
        EXPECT_TRUE(qxerr::beginLocalStatusScope(host, &legacy));
        EXPECT_EQ(legacy.code, -1) << c.json;
        EXPECT_EQ(std::string(legacy.component), c.component) << c.json;
        EXPECT_EQ(std::string(legacy.file), c.file) << c.json;
        EXPECT_EQ(legacy.line, c.line) << c.json;
        EXPECT_TRUE(isValidUtf8Start(legacy.component));
    }

    HostStatusRecord unterminated(-1, "", 16);
    std::memset(unterminated.status.json, '"', 16);  // no NUL: the text is not read at all
    tLegacyStatus legacy = qxerr::freshLegacyStatus();
    EXPECT_TRUE(qxerr::beginLocalStatusScope(unterminated, &legacy));
    EXPECT_EQ(legacy.code, -1);
    EXPECT_STREQ(legacy.file, "");
}

TEST(LegacyStatus, AScopeLeavesAHostStatusAsItWas)
{
    for (int32_t code : {-1, 7})
    {
        HostStatusRecord host(code, R"({"file":"t.cpp","line":9,"component":"qxzertaQOR"})", 128);
        // The whole buffer is compared because the legacy copy holds a shortened component.
        // Merging it back, though nothing new was set, would replace the host's "qxzertaQOR" with
        // "xzertaQOR".
        const std::vector<char> before = bytesOf(host.status);
        tLegacyStatus legacy = qxerr::freshLegacyStatus();
        qxerr::beginLocalStatusScope(host, &legacy);
        EXPECT_EQ(legacy.code, code);
        EXPECT_STREQ(legacy.component, "xzertaQOR");  // the value's last nine bytes
        EXPECT_TRUE(qxerr::endLocalStatusScope(&legacy, host));
        EXPECT_EQ(host.status.code, code);
        EXPECT_EQ(bytesOf(host.status), before);
    }

    HostStatusRecord clean(0, "{}", 16);
    tLegacyStatus legacy = qxerr::freshLegacyStatus();
    qxerr::setLegacyStatus(&legacy, -3, "c", "f", 1);
    qxerr::beginLocalStatusScope(clean, &legacy);  // neither a host 0 nor over an error
    EXPECT_EQ(legacy.code, -3);
    EXPECT_STREQ(legacy.file, "f");
}
