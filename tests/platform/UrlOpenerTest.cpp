/*
 * Checks which addresses are handed to an external program and what is logged when one is refused
 * or the program cannot start. Most tests use a recording opener that keeps each launch as a list
 * of arguments; the last one starts real programs.
 */
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

TEST(UrlOpener, OpensOnlyTheAllowedSchemes) {
  struct Case { const char* url; bool opens; };
  // The scheme must match as a whole and at the very start, in either case, so "https-evil:" and
  // "-https:" fail. Control characters such as a newline or \x7f refuse an otherwise allowed
  // address. A market link passes only in the plain details form, with nothing after the package
  // id.
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", false},
      {"HTTPS://example.org", true},
      {"mailto:help@example.org?subject=Hi%20there & body=text", true},
      {"market://details?id=com.quirk.game", true},  // as the store's web page, below
      {"market://details?id=com.quirk.game&x=1", false},
      {"market://search?q=quirk", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"https-evil://example.org", false},
      {"example.org/https://", false},
      {"//example.org", false},
      {"", false},
      {"-https://example.org", false},
      {"https://example.org/\nsecond line", false},
      {"https://example.org/\x7f", false},
  };
  for (const auto& c : cases) {
    // A fresh opener and log for each row, so the counts below belong to that row alone: one
    // launch and no warning, or no launch and one warning.
    RecordingUrlOpener opener;
    LogCapture log;
    EXPECT_EQ(opener.Open(c.url), c.opens) << c.url;
    EXPECT_EQ(opener.launches.size(), c.opens ? 1u : 0u) << c.url;
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), c.opens ? 0u : 1u) << c.url;
  }
}

TEST(UrlOpener, TheUrlIsOneArgumentAndRefusalsNameOnlyTheScheme) {
  RecordingUrlOpener opener;
  // Spaces, ";", "&", quotes and "$(" all mean something to a shell. The address has to arrive
  // unchanged as a single argument.
  const std::string mail = "mailto:help@example.org?subject=Quirk [v.1] device abc;rm -rf ~ & body='$(x)'";
  ASSERT_TRUE(opener.Open(mail));
  ASSERT_EQ(opener.launches.size(), 1u);
  EXPECT_EQ(opener.launches[0], (std::vector<std::string>{"xdg-open", mail}));

  // Capturing starts after the successful launch, so the exact comparison below sees only the
  // refusal. The path is left out of that line because an address can carry a device id.
  LogCapture log;
  EXPECT_FALSE(opener.Open("file:///home/secret-device-id"));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Open URL refused: scheme \"file\" is not allowed"}));
}

TEST(UrlOpener, StoreLinksOpenTheStoresWebPageForTheSamePackage) {
  RecordingUrlOpener opener;
  ASSERT_TRUE(opener.Open("market://details?id=com.quirk.game"));
  EXPECT_EQ(opener.launches.at(0),
            (std::vector<std::string>{"xdg-open", "https://play.google.com/store/apps/details?id=com.quirk.game"}));
  EXPECT_EQ(UrlOpener::StoreWebPage("market://details?id=a b"), std::nullopt);
  EXPECT_EQ(UrlOpener::StoreWebPage("https://example.org"), std::nullopt);
}

TEST(DesktopUrlOpener, StartsTheProgramAndReportsOneThatCannotStart) {
  // Exits at once without opening anything, so only the start itself is tested.
  DesktopUrlOpener works("/bin/true");
  EXPECT_TRUE(works.Open("https://example.org"));

  LogCapture log;
  DesktopUrlOpener missing("/nonexistent/xdg-open");
  EXPECT_FALSE(missing.Open("https://example.org"));
  EXPECT_TRUE(log.Contains("Cannot start /nonexistent/xdg-open"));
}
