/*
 * Binds strlen from the C library by name and checks that a missing call or library fails with a
 * problem text naming it.
 */
#include "engine/platform/SharedLibrary.h"

#include <gtest/gtest.h>

namespace {

using Length = std::size_t (*)(const char*);

TEST(SharedLibrary, BindsACallByNameAndSaysWhyOneIsMissing) {
    const SharedLibrary c("libc.so.6");
    Length length = nullptr;
    ASSERT_TRUE(c.Bind(length, "strlen"));
    EXPECT_EQ(length("fairy"), 5U);
    EXPECT_FALSE(c.Bind(length, "no_such_call"));
    // The failed bind clears the pointer, which still held strlen from before.
    EXPECT_EQ(length, nullptr);
    EXPECT_NE(SharedLibrary::Problem().find("no_such_call"), std::string::npos);

    EXPECT_FALSE(SharedLibrary("libno-such-library.so").Bind(length, "strlen"));
    EXPECT_NE(SharedLibrary::Problem().find("libno-such-library.so"), std::string::npos);
}

} // namespace
