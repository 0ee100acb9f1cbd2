/*
 * Drives the widgets of a test layout with scripted input and checks what their handlers report.
 * The fixture opens the `gallery` layout in an offline stage and focuses its window; a test then
 * hangs handlers on its widgets, plays steps with `stage.run` and compares the texts that the
 * handlers added to `seen`. A step that fails throws, so steps such as `shows` or `hidden` are
 * checks in themselves.
 */
#include "engine/core/resources.h"
#include "engine/ui/focus.h"
#include "engine/ui/keys.h"
#include "engine/ui/layouts.h"
#include "engine/ui/message_box.h"
#include "engine/ui/mini_window.h"
#include "engine/ui/mouse.h"
#include "engine/ui/popup_menu.h"
#include "engine/ui/radio_group.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmo {
namespace {

using testing::ElementsAre;

class Toolkit : public testing::Test {
protected:
    explicit Toolkit(bool phone = false) : stage({.offline = true, .phone = phone})
    {
        stage.client().resources().addSearchPath(sourcePath("engine/ui"));
        gallery = ui.create("gallery", ui.root(), {"/tests"});
        gallery["window"].focus();
        stage.settle();
    }

    // Keeps its own copy of the text, so the action stays good after the caller's string is gone.
    Action note(const QString& what)
    {
        return [this, what] { seen << what; };
    }

    void fillList(int count)
    {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 1);
        gallery["list"].setRows(numbers, [this](const Widget& row, int number) {
            row["name"].setText(format("Linha %d.", number));
            row.onClick(note(QString::number(number))).onRightClick([this](const MouseEvent&) { seen << "right"; });
        });
        stage.settle();
    }

    MiniWindow addMiniWindow(const QString& id)
    {
        return MiniWindow(gallery["right"].add("MiniWindow", id).set("title", id)).setup();
    }

    // Declared before `stage` and so destroyed after it, which leaves handlers still alive in the
    // stage a list to write to. `ui` in turn needs `stage` built before it.
    QStringList seen;
    scenario::Stage stage;
    Ui& ui = stage.ui();
    Widget gallery;
};

class TouchToolkit : public Toolkit {
protected:
    TouchToolkit() : Toolkit(true) {}
};

TEST_F(Toolkit, ALayerAddsNoWidgetAndGoesWithItsOwn)
{
    const Widget holder = gallery.add("Panel");
    // Qt Quick draws a layered item through an effect item that it puts beside it under the same
    // parent. `children` must leave that one out, before and after the layered widget is
    // destroyed.
    const Widget first = holder.add("Panel").set("layer.enabled", true);
    const Widget second = holder.add("Panel");
    const Widget moved = gallery.add("Panel").setParent(holder, 2);
    EXPECT_THAT(holder.children(), ElementsAre(first, second, moved));

    first.destroy();
    ui.clearCaches();
    EXPECT_THAT(holder.children(), ElementsAre(second, moved));
}

TEST_F(Toolkit, AFrameAskedForJustBeforeTheMapsWaitsForIt)
{
    auto& window = static_cast<QQuickWindow&>(ui.window());
    int frames = 0;
    // Context of the connection: it is destroyed before `frames`, and the connection with it, so
    // no late frame counts into a dead variable.
    const QObject counting;
    QObject::connect(&window, &QQuickWindow::afterFrameEnd, &counting, [&] { ++frames; });
    const auto framesWithin = [&](Millis span) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < span.count())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // Handing out the count also resets it, so a call tells only of the frames since the last
        // one.
        return std::exchange(frames, 0);
    };
    framesWithin(50ms);

    // The scenario's clock stands still, so the map's frame never comes: the one asked for comes in its place.
    ui.paceFrames(stage.scheduler().now() + 15ms);
    window.requestUpdate();
    // 8 ms is short of the 15 ms until the map's frame, so the request is still held; the next 300
    // ms let it go, as a single frame.
    EXPECT_EQ(framesWithin(8ms), 0);
    EXPECT_EQ(framesWithin(300ms), 1);

    ui.paceFrames(stage.scheduler().now() + 15ms);
    ui.drawPacedFrame();
    EXPECT_GE(framesWithin(8ms), 1);
    ui.settle();
    EXPECT_EQ(frames, 1);

    // A frame of the map further off than one frame holds nothing back.
    ui.paceFrames(stage.scheduler().now() + Ui::MaxPacedWait + 1ms);
    window.requestUpdate();
    EXPECT_GE(framesWithin(8ms), 1);
}

TEST_F(Toolkit, StockWidgetsAnswerThePlayer)
{
    RadioGroup tabs;
    tabs.addTab(gallery["tabs"], "Campos", gallery["field"]);
    tabs.addTab(gallery["tabs"], "Senha", {});
    // The handler is in place before `setText`, so "not an edit" would turn up in `seen` if text
    // set by code counted as typing.
    gallery["field"].onEdit([&](const QString& text) { seen << text; }).setText("not an edit");
    gallery["check"].onToggle([&](bool checked) { seen << (checked ? "ticked" : "cleared"); });
    gallery["combo"].onChoice([&](int index) { seen << format("choice %d", index); });
    fillList(40);
    addMiniWindow("Mochila");
    // Typing 99999 ends at 5000, the spin box's upper limit, while 2 followed by the key 5 gives
    // 25, so a key adds to the number instead of replacing it. The markup and the double space
    // typed into the field must show as they are.
    stage.run(R"(type field "<b>a  b</b>"
                 click check
                 click combo
                 screenshot "screenshots/toolkit.png"
                 click-text "Nivel"
                 type spin "99999"
                 property spin value 5000
                 type spin "2"
                 key 5
                 property spin value 25
                 click slider
                 property slider value 50
                 type area "one"
                 key Enter
                 text area "one\n"
                 shows "<b>a  b</b>"
                 click-text "Senha"
                 hidden field
                 key Escape
                 hidden window)");
    EXPECT_THAT(seen, ElementsAre("<b>a  b</b>", "ticked", "choice 1"));
}

TEST_F(Toolkit, AMenuOptionLeftOutTakesItsSeparatorWithIt)
{
    const Subscription link = ui.menuOption.wrap(
        [](const auto& next, const PopupMenu::Option& option) { return option.text != u"Esconder" && next(option); });
    PopupMenu menu;
    // Three of the five options go, which strands separators at both ends and two in a row in the
    // middle; only one between "Usar" and "Olhar" may remain.
    menu.addOption("Esconder", {}).addSeparator().addOption("Usar", {}).addSeparator();
    menu.addOption("Esconder", {}).addSeparator().addOption("Olhar", {}).addSeparator().addOption("Esconder", {});
    QStringList shown;
    for (const Widget& child : menu.display(ui, {10, 10}).children())
        shown << (child.has("shortcut") ? child.text() : "-");
    EXPECT_THAT(shown, ElementsAre("Usar", "-", "Olhar"));

    PopupMenu hidden;
    hidden.addOption("Esconder", {});
    EXPECT_FALSE(hidden.display(ui, {10, 10}));
}

TEST_F(Toolkit, ADestroyedWidgetIsGoneAtOnceEvenInItsOwnHandler)
{
    const Widget button = gallery["button"];
    // The handler's own copy of the handle turns false the moment the window goes, and calls on
    // it, even a lookup of a child, do nothing. The `find` through the gallery must miss the
    // button too, without waiting for the event loop.
    button.onClick([&, button] {
        gallery["window"].destroy();
        EXPECT_FALSE(button);
        EXPECT_FALSE(gallery.find("button"));
        button.setText("ignored")["anything"].hide();
        seen << "survived";
    });
    stage.run("click button");
    EXPECT_THAT(seen, ElementsAre("survived"));
}

TEST_F(Toolkit, MistakesInTheCodeAreFaults)
{
    // The lookup itself does not throw. The fault is kept and comes out as a failed step of the
    // next script run.
    gallery["missing"];
    EXPECT_THROW(stage.run("wait 1"), script::StepError);
    gallery["button"].set("missing", 1);
    EXPECT_THROW(stage.run("wait 1"), script::StepError);
}

TEST_F(Toolkit, ADamagedLayoutIsOneLogLine)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("broken.qml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick\nItem {");
    file.close();
    stage.client().resources().addSearchPath(folder.path());

    const LoggedProblems problems;
    EXPECT_FALSE(ui.create("broken", ui.root(), {""}));
    ASSERT_EQ(problems.lines.size(), 1);
    EXPECT_TRUE(problems.lines.first().contains("broken.qml"));
}

TEST_F(Toolkit, TheLayoutsGarbageGoesAfterAFrameWithNewWidgetsAtMostOnceASecond)
{
    QJSEngine& engine = *qmlEngine(gallery.item());
    // Owned by the script engine, and referred to by nothing.
    const auto garbage = [&] {
        auto* object = new QObject;
        engine.newQObject(object);
        return QPointer(object);
    };
    const auto collected = [&](const QPointer<QObject>& object) {
        stage.settle();
        return object.isNull();
    };

    // What the gallery made is collected first.
    stage.wait(Layouts::CollectionInterval);
    stage.settle();
    // A second interval, so that the time since the gallery's own collection has run out and only
    // the lack of a new widget holds `first` back.
    stage.wait(Layouts::CollectionInterval);
    const QPointer<QObject> first = garbage();
    EXPECT_FALSE(collected(first)) << "no new widget";
    gallery.add("Panel");
    EXPECT_TRUE(collected(first));

    // The collection of `first` started a new interval, so a new widget alone is not enough.
    const QPointer<QObject> second = garbage();
    gallery.add("Panel");
    EXPECT_FALSE(collected(second)) << "within the second";
    stage.wait(Layouts::CollectionInterval);
    gallery.add("Panel");
    EXPECT_TRUE(collected(second));
}

TEST_F(Toolkit, StylesCompiledAheadAreCompiledAfterTheNextFrameAndOnce)
{
    // A damaged file says when it is compiled.
    const QTemporaryDir folder;
    for (const char* name : {"first.qml", "second.qml"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem {");
    }
    stage.client().resources().addSearchPath(folder.path());
    const LoggedProblems problems;

    // `missing` has no file and logs nothing, and the repeated `first` is not compiled twice, so
    // four names give two log lines.
    ui.compileAhead({"first", "missing", "second", "first"}, {""});
    EXPECT_TRUE(problems.lines.isEmpty()) << "before a frame";
    gallery.add("Panel");
    // One a turn.
    for (int turn = 0; turn < 3; ++turn)
        stage.settle();
    ASSERT_EQ(problems.lines.size(), 2);
    EXPECT_TRUE(problems.lines[0].contains("first.qml"));
    EXPECT_TRUE(problems.lines[1].contains("second.qml"));

    // The failed result is remembered: creating from `first` and asking for `second` again add no
    // line to the two.
    EXPECT_FALSE(ui.create("first", ui.root(), {""}));
    ui.compileAhead({"second"}, {""});
    gallery.add("Panel");
    stage.settle();
    EXPECT_EQ(problems.lines.size(), 2) << "compiled again";
}

TEST_F(Toolkit, ALongListHoldsOnlyTheRowsInView)
{
    stage.run(R"(shows "Nada aqui.")");
    fillList(100'000);
    stage.run(R"(hides "Linha 30."
                 click-text "Linha 2."
                 key Down
                 is-on row#3
                 wheel list -1000
                 shows "Linha 1560."
                 hides "Linha 2.")");
    EXPECT_THAT(seen, ElementsAre("2"));
    EXPECT_LT(gallery["row"].parent().children().size(), 20);

    // The view stands near record 1560 when the list shrinks to three, and must come back to where
    // they are.
    fillList(3);
    stage.run(R"(click-text "Linha 1.")");
}

TEST_F(Toolkit, ARowBoundAgainKeepsNoHandlerOfItsLastRecord)
{
    // Only the first records answer a click; the rows that showed them go on to others, by a scroll and by new rows.
    std::vector<int> numbers(100);
    std::iota(numbers.begin(), numbers.end(), 1);
    const auto clickEveryRow = [this] {
        for (const Widget& row : gallery["row"].parent().children())
            row["name"].click();
        return std::exchange(seen, {});
    };
    gallery["list"].setRows(numbers, [this](const Widget& row, int number) {
        row["name"].setText(format("Linha %d.", number));
        if (number <= 3)
            row["name"].onClick(note(QString::number(number)));
    });
    stage.run(R"(click-text "Linha 2."
                 wheel list -1000
                 hides "Linha 3.")");
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("2"));
    EXPECT_THAT(clickEveryRow(), testing::IsEmpty());

    // Back at the top the rows show records 1 to 3 again, now bound by a function that sets no
    // handler; one left from the first `setRows` would still answer.
    stage.run("wheel list 1000");
    gallery["list"].setRows(numbers,
                            [](const Widget& row, int number) { row["name"].setText(format("Linha %d.", number)); });
    stage.settle();
    EXPECT_THAT(clickEveryRow(), testing::IsEmpty());
}

TEST_F(Toolkit, AListScrolledToItsEndCanGrow)
{
    // Growing pulls the view back up, and that scroll must not reach what the list reads of its spacing.
    fillList(100);
    stage.run(R"(wheel list -1000
                 shows "Linha 100.")");
    const Widget window = gallery["window"];
    window.setHeight(window.rect().height() + 200);
    stage.run(R"(wait 1
                 shows "Linha 100.")");
}

TEST_F(Toolkit, KeysGoOutwardsFromTheFocusUntilClaimed)
{
    const auto bind = [&](const char* combo, KeyHandler handler, std::optional<Widget> owner = {}) {
        return ui.keys().bind(combo, std::move(handler), owner);
    };
    // Both spellings name one combination. The window's binding runs before the root's although it
    // was made later, and neither claims the key.
    const Subscription bindings[] = {bind("Shift+Ctrl+K", note("root")),
                                     bind("Ctrl+Shift+K", note("window"), gallery["window"]),
                                     bind("Numpad8", note("pad")), bind("A", note("letter"))};
    stage.run("key Ctrl+Shift+K\n key Up\n key 8\n key Numpad8\n key A");
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("window", "root", "pad", "letter"));

    // Returning true claims the key: the root no longer hears it, while the window's other binding
    // still runs. The A now goes to the focused field as text and does not reach the `A` binding.
    const Subscription claim = bind(
        "Ctrl+Shift+K", [] { return true; }, gallery["window"]);
    stage.run("click field\n key Ctrl+Shift+K\n key A\n text field a");
    EXPECT_THAT(seen, ElementsAre("window"));
}

TEST_F(Toolkit, AHeldKeyRepeatsUntilItIsReleased)
{
    const Subscription bindings[] = {ui.keys().bind("F1", note("press"), {}, KeyPhase::Press),
                                     ui.keys().bind("F1", note("up"), {}, KeyPhase::Up)};
    // One press and two repeats fall into the waits of 450 and 500. The release comes with Shift
    // held and still counts as F1 going up, after which the last wait brings no press.
    stage.run("key-down F1\n wait 450\n key-down Shift\n wait 500\n key-up Shift+F1\n wait 500");
    EXPECT_THAT(seen, ElementsAre("press", "press", "press", "up"));
}

TEST_F(Toolkit, TheFocusReturnsWhenABoxCloses)
{
    stage.run("click field");
    // Escape answers with the second button and Enter with the first.
    MessageBox{"Title", "Text", {{"Yes", note("yes")}, {"No", note("no")}}}.display(ui);
    stage.run("key Escape\n focused field");
    MessageBox{"Title", "Text", {{"Yes", note("yes")}, {"No", note("no")}}}.display(ui);
    stage.run("key Enter\n hidden messageBox");
    EXPECT_THAT(seen, ElementsAre("no", "yes"));
}

TEST_F(Toolkit, ALockedWidgetTakesAllInput)
{
    const Subscription binding = ui.keys().bind("F1", note("key"));
    gallery["button"].onClick(note("click"));
    Subscription lock = ui.focus().lockInput(gallery["list"]);
    stage.run("key F1");
    EXPECT_THROW(stage.run("click button"), script::StepError);
    lock.cancel();
    stage.run("key F1\n click button");
    EXPECT_THAT(seen, ElementsAre("key", "click"));
}

TEST_F(Toolkit, ALockThatReplacesAnotherOfTheSameWidgetOutlivesItsRelease)
{
    gallery["button"].onClick(note("click"));
    Subscription lock = ui.focus().lockInput(gallery["list"]);
    // The new lock is taken before the assignment releases the old one, so for a moment the list
    // is locked twice. That release must not end the new lock.
    lock = ui.focus().lockInput(gallery["list"]);
    EXPECT_EQ(ui.focus().locked(), gallery["list"]);
    EXPECT_THROW(stage.run("click button"), script::StepError);
    lock.cancel();
    stage.run("click button");
    EXPECT_THAT(seen, ElementsAre("click"));
}

TEST_F(Toolkit, ADisabledWidgetShowsItsTooltipButTakesNoClick)
{
    gallery["off"].onClick(note("click"));
    stage.run(R"(click off
                 hover button
                 hover off
                 wait 300
                 shows "Nada a vender"
                 hover button
                 hides "Nada a vender")");
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(Toolkit, ADragCarriesItsPayloadAndIsNoClick)
{
    gallery["button"].onClick(note("click")).onDragStart([](Drag& drag) {
        drag.payload = QString("potion");
        drag.cursor = "target";
        return true;
    });
    // Runs after `onDrop`, whose true result is what `accepted` tells. The field has no drop
    // handler, so the second drag is refused, and neither drag notes a click.
    gallery["button"].onDragEnd([&](const Drag& drag) { seen << (drag.accepted ? "taken" : "refused"); });
    gallery["list"].onDrop([&](const Drag& drag) {
        seen << *drag.carried<QString>();
        return true;
    });
    stage.run("drag button list\n drag button field\n cursor \"\"");
    EXPECT_THAT(seen, ElementsAre("potion", "taken", "refused"));
}

TEST_F(Toolkit, AGrabTakesTheNextRelease)
{
    gallery["button"].onClick(note("click"));
    // Declared apart from its assignment because the handler captures it by reference and ends the
    // grab from within.
    Subscription grab;
    grab = ui.mouse().grab(
        [&](const MouseEvent& event) {
            seen << event.target.id();
            grab.cancel();
        },
        "target");
    stage.run("cursor target\n click button\n cursor \"\"\n click button");
    EXPECT_THAT(seen, ElementsAre("button", "click"));
}

TEST_F(Toolkit, AWindowStaysOnTheScreen)
{
    // 900 each way would take the window off the screen, and the resized screen must hold it as
    // well.
    stage.run("drag-by window/titleBar 900 900\n resize 640 360\n click button");
    EXPECT_TRUE(ui.root().rect().contains(gallery["window"].rect()));
}

TEST_F(Toolkit, MiniWindowsKeepTheirPlacesForEachCharacter)
{
    const MiniWindow bag = addMiniWindow("bag");
    const MiniWindow map = addMiniWindow("map");
    const MiniWindow list = addMiniWindow("friends");
    ui.miniWindows().setCharacter("Ash");
    // Under "Ash" the bag grows by 40 and is closed, the friends move above it, and the map goes
    // to the left column minimized.
    stage.run(R"(wait 0
                 drag-by bag/bottomResizeBorder 0 40
                 drag-by friends/miniwindowTopBar 0 -300
                 drag map/miniwindowTopBar left
                 click map/minimizeButton
                 click bag/closeButton)");

    ui.miniWindows().setCharacter("Misty");
    EXPECT_EQ(gallery["right"].children(), (std::vector<Widget>{bag, map, list}));
    EXPECT_TRUE(bag.isVisible());
    EXPECT_FALSE(map.isMinimized());

    ui.miniWindows().setCharacter("Ash");
    EXPECT_EQ(gallery["right"].children(), (std::vector<Widget>{list, bag}));
    EXPECT_EQ(map.parent(), gallery["left"]);
    EXPECT_TRUE(map.isMinimized());
    EXPECT_FALSE(bag.isVisible());
    // The closed bag keeps its place and height: 100 before the drag plus 40.
    EXPECT_EQ(bag.get("contentHeight"), 140);
}

TEST_F(TouchToolkit, AFingerTapsScrollsAndPressesLong)
{
    fillList(200);
    // The finger's right click is a long press, which must not note "2" as well. Dragging up by
    // 120 scrolls the list by the same 120 and is no tap on row 5.
    stage.run(R"(click row#1
                 click row#2 Right
                 drag-by row#5 0 -120
                 property list contentY 120
                 click slider
                 property slider value 50)");
    EXPECT_THAT(seen, ElementsAre("1", "right"));
}

} // namespace
} // namespace velmo
