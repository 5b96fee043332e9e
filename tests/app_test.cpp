// The start-up state, the messages and the title; no resource file is read.

#include "app/app.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace roadtester {
namespace {

TEST(NewApp, StartUpStateByteForByte) {
    const MyApp app = new_app();
    EXPECT_EQ(app.image_path, "");
    EXPECT_EQ(app.question_text.size(), 121U);
    EXPECT_EQ(app.answer_text.size(), 120U);
    EXPECT_EQ(app.question_text, "Sem načítam otázku po kliknutí na príslušné tlačítko...\n"
                                 " Here I load the question after adequate button click...");
    EXPECT_EQ(app.answer_text, "Sem načítam odpoveď po kliknutí na príslušné tlačítko...\n"
                               " Here I load the answer after adequate button click...");
    EXPECT_EQ(app.question_number, "1");
    EXPECT_EQ(app.test_number, "1");
    EXPECT_EQ(app.category, "za");
}

TEST(MyAppMessage, SevenMessagesInOrderWithPrintableNames) {
    const char* const names[] = {"GoZakon", "GoZnacka", "GoKrizovatka",  "GiveAnswer",
                                 "GoLaw",   "GoSign",   "GoIntersection"};
    ASSERT_EQ(kAllMessages.size(), 7U);
    for (std::size_t i = 0; i < kAllMessages.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kAllMessages[i]), i);
        std::ostringstream printed;
        printed << kAllMessages[i];
        EXPECT_EQ(printed.str(), names[i]);
    }
}

TEST(Title, FixedAndIndependentOfTheState) {
    MyApp other = new_app();
    other.category = "int";
    other.question_text = "anything";
    EXPECT_EQ(title(new_app()), title(other));
    EXPECT_TRUE(title(other).starts_with("Roadtester EN+SK: 2000 questions | "));
    EXPECT_NE(title(other).find(" | "), title(other).rfind(" | ")) << "credit and address";
    EXPECT_TRUE(title(other).ends_with("@example.org"));
}

TEST(Update, AnswerWithUnknownCategoryChangesNothing) {
    // No handler writes such a code; the category test then leaves all alone
    // and reads no file (there is no resource tree beside this test).
    for (const char* code : {"", "z", "zak", "ZA", "lawx", "in"}) {
        MyApp app = new_app();
        app.category = code;
        const MyApp before = app;
        update(app, MyAppMessage::GiveAnswer);
        EXPECT_EQ(app, before) << '"' << code << '"';
    }
}

} // namespace
} // namespace roadtester
