/*
 * Checks the message catalogue. BuildMessage turns a code and one argument into a request that
 * holds the German text with CR LF line breaks, an icon and a button set, or it returns nothing
 * for an unknown code. ShowMessageCode shows that request through a dialog sink and returns the
 * button that was pressed.
 */
#include "core/messages/message_catalogue.h"

#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

using korvane::testing::ScriptedDialogs;

TEST(MessageCatalogue, BuildsTextsWithTheirArgumentAndLineBreaks) {
    struct Case {
        int code;
        const char* argument;
        std::string text;
    };
    // The argument lands at the start, middle or end of a text, depending on the code. Code 207
    // has no place for it, and 202 differs from 232 only by a trailing space.
    const Case cases[] = {
        {204, "TEST.TRK", "Möchten sie die Änderungen in TEST.TRK speichern?"},
        {230, "A.GRM", "Möchten sie die Änderungen in A.GRM speichern?"},
        {231, "A.WPT", "A.WPT\r\nbesteht bereits.\r\n\r\nMöchten Sie, daß diese Datei überschrieben wird?"},
        {203, "B.TRK", "B.TRK bereits geladen!\r\nErneut laden?"},
        {250, "COM1",
         "Verbinden Sie den GPS-Empfänger mit COM1.\r\nKontrollieren Sie im GPS Setup, ob das \r\n"
         "Protokoll 'GARMIN/GARMIN' aktiv ist.\r\n"},
        {202, "", "Unbekanntes Dateiformat! "},
        {232, "", "Unbekanntes Dateiformat!"},
        {207, "ignored", "Koordinaten außerhalb des gültigen Bereichs!"},
        {257, "Track", "Track wurde übertragen."},
        {221, "", "Alle Markierungen werden gelöscht,\r\nsoll Objekt gewechselt werden?"},
        {236, "2",
         "Die Punkte der Zwischenablage haben nicht alle Platz!\r\nFreie Plätze für Punkte: 2\r\n"
         "Es wurde nichts eingefügt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto request = BuildMessage(c.code, c.argument);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->code, c.code);
        EXPECT_EQ(request->text, c.text);
    }
}

TEST(MessageCatalogue, GivesEachMessageItsIconAndButtons) {
    struct Case {
        int code;
        MessageIcon icon;
        MessageButtons buttons;
    };
    const Case cases[] = {
        {200, MessageIcon::Warning, MessageButtons::Ok},
        {204, MessageIcon::Question, MessageButtons::YesNoCancel},
        {208, MessageIcon::Question, MessageButtons::YesNo},
        {209, MessageIcon::Information, MessageButtons::OkCancel},
        {231, MessageIcon::Warning, MessageButtons::YesNoCancel},
        {251, MessageIcon::Warning, MessageButtons::RetryCancel},
        {258, MessageIcon::Information, MessageButtons::Ok},
        {262, MessageIcon::Error, MessageButtons::Ok},
        {263, MessageIcon::Error, MessageButtons::Ok},
        {264, MessageIcon::Warning, MessageButtons::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto request = BuildMessage(c.code, "");
        ASSERT_TRUE(request);
        EXPECT_EQ(request->icon, c.icon);
        EXPECT_EQ(request->buttons, c.buttons);
    }
}

TEST(MessageCatalogue, KnowsExactlyItsCodes) {
    // Forty-nine codes lie between 200 and 264, and the gaps between them, such as 211, 224 and
    // 225, must give nothing.
    const int known[] = {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 212, 213, 214, 215, 216, 217,
                         218, 219, 220, 221, 222, 223, 226, 227, 229, 230, 231, 232, 233, 234, 235, 236, 240,
                         250, 251, 252, 253, 254, 255, 256, 257, 258, 259, 260, 261, 262, 263, 264};
    int count = 0;
    // Scanning 150 to 299 counts any code the catalogue knows. Comparing that count with the list
    // catches a code that is missing from it.
    for (int code = 150; code < 300; ++code) {
        if (const auto request = BuildMessage(code, "")) {
            ++count;
            EXPECT_FALSE(request->text.empty()) << code;
        }
    }
    for (int code : known) {
        EXPECT_TRUE(BuildMessage(code, "")) << code;
    }
    EXPECT_EQ(count, static_cast<int>(std::size(known)));
}

TEST(MessageCatalogue, CutsAnArgumentPieceAt125Characters) {
    // Umlauts are two bytes in UTF-8 but one character each.
    std::string name;
    // The cut counts characters: 130 umlauts are 260 bytes, and exactly 125 of them, 250 bytes,
    // must remain.
    for (int i = 0; i < 130; ++i) {
        name += "ä";
    }
    const auto request = BuildMessage(203, name);
    ASSERT_TRUE(request);
    std::string expected;
    for (int i = 0; i < 125; ++i) {
        expected += "ä";
    }
    EXPECT_EQ(request->text, expected + " bereits geladen!\r\nErneut laden?");
}

TEST(MessageCatalogue, ShowMessageCodeReturnsThePressedButton) {
    ScriptedDialogs dialogs;
    // The scripted dialog expects code 204 with this argument and answers Cancel.
    dialogs.Expect(204, kButtonCancel, "TEST.TRK");
    EXPECT_EQ(ShowMessageCode(dialogs, 204, "TEST.TRK"), kButtonCancel);
    // Code 211 has no entry, so no dialog appears and the call still answers Cancel. Only the
    // scripted 204 counts as shown.
    EXPECT_EQ(ShowMessageCode(dialogs, 211), kButtonCancel) << "an unknown code shows nothing";
    EXPECT_TRUE(dialogs.Shown().size() == 1);
}

} // namespace
} // namespace korvane
