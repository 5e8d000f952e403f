// The command line's parser in-process, in a program that links the command line's library and
// nothing of the windows.
#include "cli/command_line_arguments.h"
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace quorvel {
namespace {

TEST(CommandLineArguments, PrintCorrectionIsTwoFactorsWithinTheirBounds) {
    struct Case {
        const char* text;
        bool accepted;
        double x;
        double y;
    };
    // The accepted pair 0.9 and 1.1 shows that those two values are still allowed, while 1.2 is
    // too large. Commas separate the factors, so "1,01,0.99" splits into three parts and is
    // refused, not read as 1.01 and 0.99.
    const Case cases[] = {
        {"1.01,0.99", true, 1.01, 0.99},
        {"0.9,1.1", true, 0.9, 1.1},
        {"1.2,1", false, 0, 0},
        {"1.01", false, 0, 0},
        {"1,01,0.99", false, 0, 0},
        {" 1.01 , 0.99 ", true, 1.01, 0.99},
        {"x,1", false, 0, 0},
        {"1,1,1", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedArguments parsed = parseCommandArguments(
            {"print", "cross", "design.arh", "-o", "out.pdf", "--correction", c.text});
        // A mismatch must end this test, because the lines below read the request or the error
        // according to c.accepted.
        ASSERT_EQ(parsed.request.has_value(), c.accepted) << parsed.error;
        if (c.accepted) {
            ASSERT_TRUE(parsed.request->correction.has_value());
            EXPECT_DOUBLE_EQ(parsed.request->correction->x, c.x);
            EXPECT_DOUBLE_EQ(parsed.request->correction->y, c.y);
        } else {
            // The message has to name the option, so that a refusal for some other reason does not
            // pass for this one.
            EXPECT_NE(parsed.error.find("--correction"), std::string::npos) << parsed.error;
        }
    }
}

TEST(CommandLineArguments, NoWordsOpenTheWindowAndAnUnknownCommandIsRefused) {
    // An empty list of words is a valid request and not an error.
    const ParsedArguments window = parseCommandArguments({});
    ASSERT_TRUE(window.request.has_value());
    EXPECT_EQ(window.request->action, CommandRequest::Action::Window);
    const ParsedArguments unknown = parseCommandArguments({"paint", "cross", "design.arh"});
    EXPECT_FALSE(unknown.request.has_value());
    EXPECT_FALSE(unknown.error.empty());
}

// The whole command dispatcher runs here, so every command's code is linked into this program.
TEST(CommandLine, ShowRunsInAProgramWithoutWindows) {
    // The temporary folder is handed to the command through the callback below, which returns it
    // whatever it is asked for, and it is removed when the test ends.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const ParsedArguments parsed =
        parseCommandArguments({"show", QStringLiteral(QUORVEL_FIXTURES "/worked_example.arh")});
    ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
    char name[] = "quorvel";
    // argv follows the form main() receives: a writable name, then a null pointer that the count
    // of 1 leaves out.
    char* argv[] = {name, nullptr};
    // Capturing must start before the command runs. The text is collected before the checks, which
    // also gives standard output back.
    testing::internal::CaptureStdout();
    const int status =
        runCommandLine(*parsed.request, 1, argv, [&](const QString&) { return home.path(); });
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_NE(shown.find("Upper bout"), std::string::npos) << shown;
}

}  // namespace
}  // namespace quorvel
