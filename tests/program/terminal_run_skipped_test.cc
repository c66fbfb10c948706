// Where the pseudo-terminal tests cannot be built, one test says why rather
// than letting them vanish from the count.

#include <gtest/gtest.h>

namespace {

TEST(TerminalRunTest, NeedsAPseudoTerminal) {
  GTEST_SKIP() << "Windows has no pseudo-terminals; the key wait of the "
                  "Windows program is tried on a console under Wine";
}

}  // namespace
