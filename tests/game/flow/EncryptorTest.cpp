#include "game/flow/Encryptor.hpp"

#include <gtest/gtest.h>

namespace {

TEST(EncryptorTest, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        std::string text;
        const char* base64;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xC3\xA9t\xC3\xA9", "w6l0w6k="},                // "été" in UTF-8
        {std::string("\xFF\xFE\x00\x3F", 4), "//4APw=="}, // both extra characters, a zero byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base64);
        EXPECT_EQ(Encryptor::EncryptBase64(c.text), c.base64);
        EXPECT_EQ(Encryptor::DecryptBase64(c.base64), c.text);
    }
}

TEST(EncryptorTest, AnythingThatIsNotBase64DecodesToTheEmptyText) {
    const char* cases[] = {
        "Z",        // a single character
        "Zm9",      // a length the encoding does not allow
        "Zg=",      // padding that does not complete the quantum
        "Z===",     // three padding characters
        "====",     // padding only
        "Zm9v*g==", // outside the alphabet
        "Zm9v-_==", // the URL-safe alphabet is not this one
        "Zg==Zm8=", // data after padding
        "Z=g=",     // padding inside the quantum
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Encryptor::DecryptBase64(c), "");
    }
}

TEST(EncryptorTest, LineBreaksAndSpacesAreSkipped) {
    EXPECT_EQ(Encryptor::DecryptBase64("Zm9v\r\nYmFy\n"), "foobar");
    EXPECT_EQ(Encryptor::DecryptBase64(" Zm8= "), "fo");
}

} // namespace
