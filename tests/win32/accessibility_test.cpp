// PassaBanda.exe as a screen reader reads it through Microsoft Active Accessibility, from this
// process: each control's object (AccessibleObjectFromWindow) gives its name, description and
// value; the events that the window sends reach an out-of-context hook (SetWinEventHook), and
// the alert after a press holds what a reader says.
#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/program.h"
#include "tests/win32/worked_example.h"
#include "window/control_table.h"

namespace {

using wine::Program;
using window::Id;

// A property whose getter fails keeps its default here: an empty text, or role 0.
struct Texts {
    std::wstring name, description, value;
    long role = 0;
};

// Takes over the caller's reference: the object is released before returning, so the caller must
// neither use nor release it afterwards. The pointer must not be null.
Texts Read(IAccessible* object) {
    Texts texts;
    // CHILDID_SELF in a VT_I4 variant asks for the object's own properties, not those of one of
    // its children.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // The getters hand over a BSTR that the receiver must free, so the text is copied first. A
    // getter can succeed and still give null, which becomes an empty text; SysFreeString accepts
    // null.
    const auto take = [](BSTR text) {
        std::wstring read = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
        SysFreeString(text);
        return read;
    };
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(self, &text))) texts.name = take(text);
    // Reset because take has freed the last string: a getter that succeeded without setting it
    // would otherwise have it freed twice.
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &text))) texts.description = take(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(self, &text))) texts.value = take(text);
    VARIANT role{};
    // A role may also come as a string, so lVal is read only when the variant holds a number.
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) texts.role = role.lVal;
    object->Release();
    return texts;
}

// On failure the placeholder stands in the name, so a comparison of names fails with a readable
// text and no null object reaches Read.
Texts ReadWindow(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return {L"<no object>", L"", L"", 0};
    return Read(object);
}

struct Event {
    DWORD event;
    HWND window;
    LONG object;
};

// The name of the alert object an event raised, its role checked.
std::wstring AlertName(const Event& e) {
    IAccessible* object = nullptr;
    VARIANT child{};
    if (FAILED(AccessibleObjectFromEvent(e.window, static_cast<DWORD>(e.object), CHILDID_SELF,
                                         &object, &child))) {
        ADD_FAILURE() << "no object for the alert";
        return {};
    }
    const Texts alert = Read(object);
    EXPECT_EQ(alert.role, ROLE_SYSTEM_ALERT);
    return alert.name;
}

// Points to a local vector of Listen, so it must be null again before that function returns.
std::vector<Event>* recorded = nullptr;  // the hook's log, while a test listens

// An out-of-context hook calls this on the thread that set it, while that thread fetches messages.
// The log therefore needs no lock, but nothing arrives unless Listen pumps.
void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (recorded) recorded->push_back({event, window, object});
}

class Accessibility : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        ASSERT_NE(program_.Main(), nullptr);
    }
    // Runs before program_ is destroyed, since the fixture's members outlive TearDown.
    void TearDown() override { CoUninitialize(); }

    // Listens to the program's events while `act` runs and until `enough` of them came.
    std::vector<Event> Listen(auto act, std::size_t enough) {
        std::vector<Event> events;
        recorded = &events;
        // The hook covers the whole event range but one process only; thread 0 means all of its
        // threads. It is set before act runs, so the first events of the action are not missed.
        const HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Record,
                                                   program_.ProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        EXPECT_NE(hook, nullptr);
        act();
        const DWORD end = GetTickCount() + 3000;
        // Events of every kind count towards `enough`. Since each round empties the queue, more
        // than `enough` may be returned; after about three seconds the log is returned however
        // short, and the caller's checks must notice what is lacking.
        while (events.size() < enough && GetTickCount() < end) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
            Sleep(10);
        }
        UnhookWinEvent(hook);
        recorded = nullptr;
        return events;
    }

    Program program_;
};

struct Named {
    window::ControlId control;
    // Null for the buttons and the picture, whose rows skip the check of the preceding window.
    const wchar_t* caption;  // of the label just before it, for the system's own objects
    const wchar_t* name;
};

const Named Names[] = {
    {Id("Text1"), L"A", L"A, guadagno a fo, in dB"},
    {Id("Text2"), L"B", L"B, larghezza di banda a -3 dB, in Hz"},
    {Id("Text3"), L"fo", L"fo, frequenza di centro banda, in Hz"},
    {Id("Text4"), L"C1", L"C1, condensatore C1, in F"},
    {Id("Text5"), L"C2", L"C2, condensatore C2, in F"},
    {Id("Label9"), L"R1", L"R1, resistenza R1, in ohm"},
    {Id("Label12"), L"C1", L"C1 suggerito, in F"},
    {Id("Command1"), nullptr, L"Calcola"},
    {Id("Command2"), nullptr, L"Azzera"},
    {Id("Command3"), nullptr, L"Esci"},
    {Id("Command4"), nullptr, L"Dimensiona C1 e C2"},
    {Id("Image1"), nullptr, L"Schema del filtro"},
};

TEST_F(Accessibility, EveryBoxButtonResultAndThePictureByItsOwnName) {
    for (const Named& row : Names) {
        SCOPED_TRACE(row.control->name);
        const HWND control = program_.Control(row.control);
        const Texts texts = ReadWindow(control);
        EXPECT_EQ(texts.name, row.name);
        EXPECT_FALSE(texts.description.empty());
        if (row.caption) {
            const HWND before = GetWindow(control, GW_HWNDPREV);
            EXPECT_EQ(wine::TextOf(before), row.caption) << "the label before it in z-order";
        }
    }
    EXPECT_EQ(ReadWindow(program_.Control(Id("Text1"))).description,
              L"Guadagno a centro banda A in decibel, massimo 40 dB, per esempio 20");
}

TEST_F(Accessibility, AnEntryBoxValueIsItsText) {
    program_.SetEntries(wine::WorkedExample);
    // The value is the text as entered, not a number formatted anew.
    EXPECT_EQ(ReadWindow(program_.Control(Id("Text4"))).value, L"1E-8");
}

TEST_F(Accessibility, ResultsNameTheirMeaningAndValue) {
    program_.SetEntries(wine::WorkedExample);
    program_.Click(Id("Command1"));
    program_.Click(Id("Command4"));
    const std::pair<window::ControlId, const wchar_t*> expected[] = {
        {Id("Label9"), L"R1: 159.15E+02 ohm"},
        {Id("Label10"), L"R2: 837.66E+00 ohm"},
        {Id("Label11"), L"R3: 318.31E+03 ohm"},
        {Id("Label12"), L"C1 suggerito: 100E-10 farad"},
        {Id("Label17"), L"C2 suggerito: 120E-10 farad"},
    };
    for (const auto& [result, name] : expected) {
        SCOPED_TRACE(result->name);
        const Texts texts = ReadWindow(program_.Control(result));
        EXPECT_EQ(texts.name, name);
        // The name carries meaning and unit, while the value must equal the bare text shown in the
        // control.
        EXPECT_EQ(texts.value, program_.Text(result));
    }
}

// Calcola: each result says its name changed, then the window raises one alert, whose object
// is named with all three results.
TEST_F(Accessibility, APressThatWritesResultsAnnouncesThem) {
    program_.SetEntries(wine::WorkedExample);
    const std::vector<Event> events = Listen([&] { program_.PostClick(Id("Command1")); }, 7);
    std::vector<HWND> renamed;
    int alerts = 0;
    for (const Event& e : events) {
        if (e.event == EVENT_OBJECT_NAMECHANGE && e.object == OBJID_CLIENT) renamed.push_back(e.window);
        if (e.event == EVENT_SYSTEM_ALERT && e.window == program_.Main()) {
            ++alerts;
            EXPECT_EQ(AlertName(e), L"R1: 159.15E+02 ohm, R2: 837.66E+00 ohm, R3: 318.31E+03 ohm");
        }
    }
    EXPECT_EQ(renamed, (std::vector<HWND>{program_.Control(Id("Label9")), program_.Control(Id("Label10")),
                                          program_.Control(Id("Label11"))}));
    EXPECT_EQ(alerts, 1);
}

// Azzera: each box and result says it changed, then the window raises one alert, named with
// every field it emptied.
TEST_F(Accessibility, AzzeraAnnouncesTheEmptiedFields) {
    program_.SetEntries(wine::WorkedExample);
    program_.Click(Id("Command1"));
    // Five boxes' values, three results' names and values, and the alert.
    const std::vector<Event> events = Listen([&] { program_.PostClick(Id("Command2")); }, 12);
    int values = 0, alerts = 0;
    for (const Event& e : events) {
        if (e.event == EVENT_OBJECT_VALUECHANGE) ++values;
        if (e.event == EVENT_SYSTEM_ALERT && e.window == program_.Main()) {
            ++alerts;
            EXPECT_EQ(AlertName(e), L"Campi svuotati: A, B, fo, C1, C2, R1, R2 e R3");
        }
    }
    EXPECT_EQ(values, 8);  // five boxes, three results
    EXPECT_EQ(alerts, 1);
}

// Below 0,5 Hz Dimensiona suggests no capacitor: each result is named with its caption, which
// has no unit, and the alert says both.
TEST_F(Accessibility, SuggestionsOutOfBandNamedWithoutAUnit) {
    program_.SetText(Id("Text3"), L"0.1");
    const std::vector<Event> events = Listen([&] { program_.PostClick(Id("Command4")); }, 5);
    ASSERT_EQ(program_.Text(Id("Label12")), L"fuori banda");
    EXPECT_EQ(ReadWindow(program_.Control(Id("Label12"))).name, L"C1 suggerito: fuori banda");
    EXPECT_EQ(ReadWindow(program_.Control(Id("Label17"))).name, L"C2 suggerito: fuori banda");
    EXPECT_EQ(ReadWindow(program_.Control(Id("Label12"))).value, L"fuori banda");
    int alerts = 0;
    for (const Event& e : events) {
        if (e.event != EVENT_SYSTEM_ALERT || e.window != program_.Main()) continue;
        ++alerts;
        IAccessible* object = nullptr;
        VARIANT child{};
        ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromEvent(e.window, static_cast<DWORD>(e.object),
                                                        CHILDID_SELF, &object, &child)));
        EXPECT_EQ(Read(object).name, L"C1 suggerito: fuori banda, C2 suggerito: fuori banda");
    }
    EXPECT_EQ(alerts, 1);
}

}  // namespace
