/*
 * Builds the level editor's scene in code and wires it together. Register stores the templates and
 * a scene builder that keeps its own copy of the settings; when the scene is built, Build makes
 * the editor, the level world, the camera, the modes and the marks under one root object, and then
 * the canvas with its controls. The order matters: the modes take the map and river of the world
 * made before them, and the controls come last because their handlers refer to the editor and the
 * modes. The handlers' connections are kept in the editor's controls, and the editor and modes
 * receive handles to the widgets they show, hide or fill.
 */
#include "editor/LevelEditorScene.h"

#include <functional>
#include "editor/DecorationEditMode.h"
#include "editor/EditorGrid.h"
#include "editor/EditorMarks.h"
#include "editor/EditorTemplates.h"
#include "editor/FieldEditMode.h"
#include "editor/LevelEditor.h"
#include "editor/LevelList.h"
#include "editor/RiverEditMode.h"
#include "editor/RoadEditMode.h"
#include "editor/UIListWrapper.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "level/AssetManager.h"
#include "level/Level.h"
#include "level/LevelWorld.h"
#include "level/Map.h"
#include "level/River.h"
#include "level/Theme.h"
#include "level/WorldTemplateNames.h"

namespace Orvo {

namespace {
using engine::Button;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;
using engine::World;

// Canvas units.
constexpr float kMargin = 24.f;
constexpr float kButtonWidth = 240.f;  // the mode buttons
constexpr float kSmallWidth = 190.f;   // tools and actions, which share a row
constexpr float kButtonHeight = 96.f;
constexpr float kGap = 16.f;
constexpr float kRowHeight = 110.f;  // a row of the level list
constexpr float kLabelSize = 40.f;

const engine::UiPalette kPalette;
const engine::Color kModeColor{0.38f, 0.56f, 1.f, 1.f};
const engine::Color kToolColor{0.33f, 0.72f, 0.5f, 1.f};
const engine::Color kActionColor{0.95f, 0.6f, 0.25f, 1.f};
const engine::Color kBar{0.1f, 0.12f, 0.2f, 0.75f};
const engine::Color kProblem{1.f, 0.45f, 0.4f, 1.f};

// The object must have a RectTransform: the result is dereferenced unchecked, so a plain object
// made with CreateObject needs the component added first, as the canvas does in BuildUi.
RectTransform& Rect(SceneObject& o) {
    return *o.GetComponent<RectTransform>();
}

RectTransform& Rect(engine::Component& c) {
    return Rect(c.Owner());
}

// A button in a row from the top-left (anchorX 0) or top-right (anchorX 1) corner of `parent`.
Button& RowButton(World& w, SceneObject& parent, const std::string& label, engine::Color color, int row,
                  int column, float anchorX = 0.f) {
    Button& b = engine::CreateButton(w, parent, label, color, kPalette);
    // Row 0 holds the mode buttons and has its own width, so columns of row 0 do not line up with
    // those below. Row 1, column 2 (the move tool) lands at x = 24 + 2 * (190 + 16) = 436 and y =
    // 24 + 112 = 136 below the top. From the right corner x is negated, so column 0 is the one
    // nearest the right edge and higher columns run to the left.
    const float width = row == 0 ? kButtonWidth : kSmallWidth;
    const float x = kMargin + float(column) * (width + kGap);
    const float y = kMargin + float(row) * (kButtonHeight + kGap);
    Rect(b).Place({anchorX, 1.f}, {width, kButtonHeight}, {anchorX == 0.f ? x : -x, -y});
    b.Owner().GetComponentInChildren<engine::Text>()->fontSize = kLabelSize;
    // A selected mode or tool reads as lit, not as greyed out.
    b.disabledColor = {1.f, 0.85f, 0.3f, 1.f};
    return b;
}

engine::Text& Label(World& w, SceneObject& parent, const std::string& name, float size, engine::Color color,
                    const std::string& text = "") {
    engine::Text& t = engine::CreateText(w, parent, name, text, size, color);
    t.alignment = engine::TextAnchor::MiddleLeft;
    return t;
}

// "Eggs [  ]  Height [  ]" at the bottom, above the status line: shown while a road is selected.
SceneObject& BuildRoadPanel(World& w, SceneObject& canvas, RoadEditMode& road, LevelEditor& editor) {
    engine::Image& card = engine::CreatePanel(w, canvas, "RoadPanel", kPalette.surface);
    Rect(card).Place({0.5f, 0.f}, {1000.f, 130.f}, {0.f, LevelEditor::kRoadPanelY});
    SceneObject& panel = card.Owner();
    // Makes a caption and its text box side by side. The box starts 180 after the caption's x,
    // clearing the caption's width of 170 by 10; the second pair, at 520, ends at 520 + 180 + 260
    // = 960 inside the card's 1000.
    auto field = [&](const char* label, const char* name, float x,
                     engine::ContentType type) -> engine::InputField& {
        engine::Text& caption = Label(w, panel, label, kLabelSize, kPalette.ink, label);
        Rect(caption).Place({0.f, 0.5f}, {170.f, 80.f}, {x, 0.f});
        engine::InputField& input = engine::CreateInputField(w, panel, "0", kPalette);
        Rect(input).Place({0.f, 0.5f}, {260.f, 90.f}, {x + 180.f, 0.f});
        input.contentType = type;
        input.Owner().SetName(name);  // as scripts tap it
        return input;
    };
    engine::InputField& eggs = field("Eggs", "eggsInput", 40.f, engine::ContentType::IntegerNumber);
    engine::InputField& height = field("Height", "heightInput", 520.f, engine::ContentType::DecimalNumber);
    road.eggCountEditor = eggs;
    road.heightEditor = height;
    // Both values are handed to the mode when editing ends, not on every keystroke, so a half
    // typed number does not reach the road. The handlers hold the mode by reference, which works
    // because it is built under the same root as the editor that keeps the connections.
    editor.controls.push_back(
        eggs.onEndEdit.Connect([&road](const std::string& t) { road.OnEggCountEdited(t); }));
    editor.controls.push_back(
        height.onEndEdit.Connect([&road](const std::string& t) { road.OnHeightEdited(t); }));
    return panel;
}

// A card in the middle: a filter box, a scroll view of pooled rows, each a button "N. name", and
// under them the edited level's file actions.
SceneObject& BuildLevelList(World& w, SceneObject& canvas, Button& toggle, LevelEditor& editor) {
    // The actions take three rows of 90 + 16, 318 in all. Adding a row of actions means raising
    // the 3 here, which also shortens the scroll view above them.
    constexpr float width = 900.f, height = 1500.f, box = 90.f, actions = 3.f * (box + kGap);
    engine::Image& card = engine::CreatePanel(w, canvas, "LevelList", kPalette.surface);
    Rect(card).Place({0.5f, 0.5f}, {width, height});
    SceneObject& panel = card.Owner();
    engine::InputField& filter = engine::CreateInputField(w, panel, "Filter", kPalette);
    filter.Owner().SetName("filterInput");
    Rect(filter).Place({0.5f, 1.f}, {width - 48.f, box}, {0.f, -24.f});
    engine::ScrollRect& scroll = engine::CreateScrollView(w, panel, false, kPalette);
    // Between the filter box above and the actions below.
    const float top = 48.f + box, bottom = 48.f + actions;
    Rect(scroll).Stretch(24.f);
    // With the anchors stretched, sizeDelta is the difference from the card's size. The view loses
    // 138 at the top and 366 at the bottom, so 1500 - 504 = 996 remain, and its middle moves up by
    // (366 - 138) / 2 = 114 to sit between the two.
    Rect(scroll).sizeDelta = {-48.f, -(top + bottom)};
    Rect(scroll).SetAnchoredPosition({0.f, (bottom - top) / 2.f});
    RectTransform& content = *scroll.content.Get();
    // Anchored along the top edge with the pivot there too, so a change of the content's height
    // extends it downwards and the first row stays at the top.
    content.anchorMin = {0.f, 1.f};
    content.anchorMax = {1.f, 1.f};
    content.pivot = {0.5f, 1.f};

    auto& wrapper = panel.AddComponent<UIListWrapper>();
    wrapper.spacing = 10;
    wrapper.scroll = scroll;
    wrapper.viewport = scroll.viewport;
    wrapper.content = content;
    // A row takes 110 and the spacing 10, so the 996 high view can show parts of at most ten rows
    // at once, which 14 covers with some to spare. A taller card or lower rows call for checking
    // this number again.
    wrapper.capacity = 14;
    // The builder makes one row on demand, long after this function has returned, so it captures
    // nothing and uses only its parameters and the constants of this namespace. The row spans the
    // content's width less 24 and hangs from its top edge.
    wrapper.itemTemplate = {"LevelRow", [](World& world, SceneObject* parent) -> SceneObject& {
                                Button& b =
                                    engine::CreateButton(world, *parent, "Level", kModeColor, kPalette);
                                RectTransform& r = Rect(b);
                                r.anchorMin = {0.f, 1.f};
                                r.anchorMax = {1.f, 1.f};
                                r.pivot = {0.5f, 1.f};
                                r.sizeDelta = {-24.f, kRowHeight};
                                auto& item = b.Owner().AddComponent<LevelItem>();
                                item.text = b.Owner().GetComponentInChildren<engine::Text>();
                                item.button = b;
                                return b.Owner();
                            }};
    auto& list = panel.AddComponent<LevelList>();
    list.wrapList = wrapper;
    list.toggleButton = toggle;
    list.filterInput = filter;
    // Unlike the road panel's fields, the filter follows each change of the text, so the rows
    // narrow while the designer types.
    editor.controls.push_back(
        filter.onValueChanged.Connect([&list](const std::string& t) { list.SetFilter(t); }));

    // Under the rows: the new name, and the actions on the edited level.
    SceneObject& tools = engine::CreateUiObject(w, panel, "LevelFileTools");
    Rect(tools).Place({0.5f, 0.f}, {width - 48.f, actions}, {0.f, 24.f});
    engine::InputField& name = engine::CreateInputField(w, tools, "Name", kPalette);
    name.Owner().SetName("nameInput");
    Rect(name).Place({0.f, 1.f}, {420.f, box});
    list.nameInput = name;
    // Makes one button of the file actions, in columns 266 apart and rows 106 apart. x0 moves the
    // row's start: Rename begins at 440 to clear the 420 wide name box it shares row 0 with.
    auto action = [&](const char* label, const char* objectName, int row, int column, float x0,
                      std::function<void()> run) {
        Button& b = engine::CreateButton(w, tools, label, kActionColor, kPalette);
        b.Owner().SetName(objectName);
        b.Owner().GetComponentInChildren<engine::Text>()->fontSize = kLabelSize;
        const float bw = 250.f;
        Rect(b).Place({0.f, 1.f}, {bw, box}, {x0 + float(column) * (bw + kGap), -float(row) * (box + kGap)});
        editor.controls.push_back(b.onClick.Connect(std::move(run)));
        return &b;
    };
    // Wraps an action so that the list is read again after it, since a rename, copy or move
    // changes the names or their order. The action is copied into the handler because the
    // parameter is gone by the time of the click. Its result is not looked at: the list is
    // refreshed after a failure too.
    auto refreshed = [&list](auto act) {
        return [&list, act] {
            act();
            list.Refresh();
        };
    };
    // The box is captured by reference and read at the click, so the name is what stands in it
    // then.
    action("Rename", "renameButton", 0, 0, 440.f,
           refreshed([&editor, &name] { editor.RenameLevel(name.GetText()); }));
    action("Duplicate", "duplicateButton", 1, 0, 0.f, refreshed([&editor] { editor.DuplicateLevel(); }));
    // Delete only opens the question; nothing is removed until the answer reaches the list through
    // the Delete and Keep buttons below, so this action is not wrapped in a refresh.
    action("Delete", "deleteButton", 1, 1, 0.f, [&list] { list.AskDelete(); });
    action("Up", "moveUpButton", 2, 0, 0.f, refreshed([&editor] { editor.MoveLevel(-1); }));
    action("Down", "moveDownButton", 2, 1, 0.f, refreshed([&editor] { editor.MoveLevel(1); }));

    // The question before a delete, over the actions.
    engine::Image& question = engine::CreatePanel(w, tools, "DeleteQuestion", kPalette.surface);
    // Fills the whole area of the actions, so while the question is up it takes their place. Its
    // buttons stand 106 below its top, under the 90 high line of text.
    Rect(question).Stretch();
    engine::Text& ask = Label(w, question.Owner(), "DeleteQuestionText", kLabelSize, kPalette.ink);
    Rect(ask).Place({0.f, 1.f}, {800.f, box});
    list.deleteQuestion = question.Owner();
    list.deleteQuestionText = ask;
    Button& yes = engine::CreateButton(w, question.Owner(), "Delete", kProblem, kPalette);
    yes.Owner().SetName("confirmDeleteButton");
    Button& no = engine::CreateButton(w, question.Owner(), "Keep", kModeColor, kPalette);
    no.Owner().SetName("cancelDeleteButton");
    for (Button* b : {&yes, &no}) b->Owner().GetComponentInChildren<engine::Text>()->fontSize = kLabelSize;
    Rect(yes).Place({0.f, 1.f}, {250.f, box}, {0.f, -(box + kGap)});
    Rect(no).Place({0.f, 1.f}, {250.f, box}, {250.f + kGap, -(box + kGap)});
    editor.controls.push_back(yes.onClick.Connect([&list] { list.Answer(true); }));
    editor.controls.push_back(no.onClick.Connect([&list] { list.Answer(false); }));
    // Hidden only after its children are made and connected; it waits for the list to show it.
    question.Owner().SetActive(false);
    return panel;
}

// Every key, on a card in the middle; ? or the Keys button shows and hides it.
SceneObject& BuildHelp(World& w, SceneObject& canvas) {
    const std::pair<const char*, const char*> keys[] = {
        {"1 2 3 4", "Roads, River, Fields, Decor"},
        {"M", "the move tool on or off"},
        {"drag", "a handle, or the selection"},
        {"Shift+drag", "select by rectangle"},
        {"Shift+click", "add or remove a handle"},
        {"Ctrl+C, Ctrl+V", "copy, paste the selection"},
        {"Ctrl+D", "duplicate the selection"},
        {"Delete", "remove what is selected"},
        {"Escape", "let go, end a drawing"},
        {"Ctrl+Z", "undo (a Discard too)"},
        {"Ctrl+Y", "redo (or Ctrl+Shift+Z)"},
        {"Ctrl+S", "save"},
        {"F", "frame the level"},
        {"wheel", "zoom about the cursor"},
        {"road's middle", "a click splits the road"},
        {"?", "this list"},
    };
    // Both columns are built in the same pass with one line for each entry, which is what keeps a
    // key beside its description. An entry must therefore fit on one line: a wrapped one would
    // push the rest of its column out of step.
    std::string left, right;
    for (const auto& [key, what] : keys) {
        left += std::string(key) + "\n";
        right += std::string(what) + "\n";
    }
    constexpr float size = 34.f, keyWidth = 300.f;
    // The card grows with the table: 16 entries of 34 * 1.25 = 42.5 make 680, and the margins of
    // 40 above and below bring it to 760.
    const float height = float(std::size(keys)) * size * 1.25f + 80.f;
    engine::Image& card = engine::CreatePanel(w, canvas, "KeysHelp", kPalette.surface);
    Rect(card).Place({0.5f, 0.5f}, {1000.f, height});
    // The card does not take the mouse, so it does not stand in the way of a click while it is
    // shown.
    card.raycastTarget = false;
    engine::Text& keyColumn = Label(w, card.Owner(), "Keys", size, kActionColor, left);
    engine::Text& whatColumn = Label(w, card.Owner(), "What", size, kPalette.ink, right);
    for (engine::Text* column : {&keyColumn, &whatColumn}) {
        column->alignment = engine::TextAnchor::UpperLeft;
        Rect(*column).Stretch(40.f);
    }
    // Narrowing the column by 300 and moving its middle 150 to the right shifts its left edge by
    // 300 and leaves the right edge where it was. Key names have to stay narrower than that 300,
    // or they run into the descriptions.
    Rect(whatColumn).sizeDelta.x -= keyWidth;
    Rect(whatColumn).SetAnchoredPosition({keyWidth / 2.f, 0.f});
    card.Owner().SetActive(false);
    return card.Owner();
}

void BuildUi(World& w, SceneObject& root, LevelEditor& editor, RoadEditMode& road,
             DecorationEditMode& decoration) {
    SceneObject& canvas = w.CreateObject("EditorCanvas", &root);
    canvas.AddComponent<RectTransform>().Stretch();
    canvas.AddComponent<engine::Canvas>();

    // Each button shows its key; scripts tap it by its name ("Roads Button").
    const char* modeNames[] = {"Roads", "River", "Fields", "Decor"};
    // The names stand in the order of the editor's modes as Build lists them (road, river, field,
    // decoration), and the digit on the label is the key 1-4. Adding or moving a mode means
    // changing both places. The handler's b refers to the button component itself, so it outlives
    // the loop's body.
    for (int i = 0; i < 4; ++i) {
        Button& b =
            RowButton(w, canvas, std::string(modeNames[i]) + " " + std::to_string(i + 1), kModeColor, 0, i);
        b.Owner().SetName(std::string(modeNames[i]) + " Button");
        editor.buttons.emplace_back(b);
        editor.controls.push_back(b.onClick.Connect([&editor, &b] { editor.HighlightButton(&b); }));
    }
    // The actions start at row 1 because the four mode buttons fill the top row up to 24 + 4 * 240
    // + 3 * 16 = 1032. Below, three tools on the left end at 626 and a pair on the right takes
    // 420, so a row needs 1046 canvas units.
    Button& levels = RowButton(w, canvas, "Levels", kActionColor, 1, 0, 1.f);
    Button& save = RowButton(w, canvas, "Save", kActionColor, 1, 1, 1.f);
    // Two a row, so that the tools on the left (three in the road mode) fit beside them in portrait.
    Button& play = RowButton(w, canvas, "Play", kActionColor, 2, 0, 1.f);
    Button& discard = RowButton(w, canvas, "Discard", kActionColor, 2, 1, 1.f);
    editor.controls.push_back(levels.onClick.Connect([&editor] { editor.ToggleLevelList(); }));
    editor.controls.push_back(save.onClick.Connect([&editor] { editor.Save(); }));
    editor.controls.push_back(play.onClick.Connect([&editor] { editor.Play(); }));
    editor.controls.push_back(discard.onClick.Connect([&editor] { editor.Discard(); }));
    Button& keys = RowButton(w, canvas, "Keys ?", kActionColor, 3, 0, 1.f);
    keys.Owner().SetName("helpButton");
    editor.controls.push_back(keys.onClick.Connect([&editor] { editor.ToggleHelp(); }));
    Button& restore = RowButton(w, canvas, "Restore", kProblem, 3, 1, 1.f);
    restore.Owner().SetName("restoreButton");
    restore.Owner().SetActive(false);
    editor.restoreButton = restore;
    editor.controls.push_back(restore.onClick.Connect([&editor] { editor.Restore(); }));
    // The move tool works in every mode, beside the road mode's Start.
    Button& move = RowButton(w, canvas, "Move M", kToolColor, 1, 2);
    move.Owner().SetName("moveButton");
    editor.moveButton = move;
    editor.controls.push_back(move.onClick.Connect([&editor] { editor.ToggleMove(); }));

    // Each mode's own tools, in the second row on the left.
    SceneObject& roadTools = engine::CreateUiObject(w, canvas, "RoadTools");
    // RowButton places a button from its parent's corner, so the group has to fill the canvas for
    // its buttons to line up with the move tool, which hangs from the canvas itself. Having a
    // parent of their own lets the mode treat its tools as one group.
    Rect(roadTools).Stretch();
    const char* roadToolNames[] = {"Road", "Start"};
    for (int i = 0; i < 2; ++i) {
        Button& b = RowButton(w, roadTools, roadToolNames[i], kToolColor, 1, i);
        // The index is the tool's place in the mode's own array, so the names above must keep the
        // order the mode expects: Road first, then Start. The same holds for the decoration kinds
        // below.
        road.buttons[size_t(i)] = b;
        editor.controls.push_back(b.onClick.Connect([&road, &b] { road.Click(&b); }));
    }
    road.buttonGroup = roadTools;
    road.edgeEditor = BuildRoadPanel(w, canvas, road, editor);

    SceneObject& kinds = engine::CreateUiObject(w, canvas, "DecorationKinds");
    Rect(kinds).Stretch();
    const char* kindNames[] = {"Tree", "Building"};
    for (int i = 0; i < 2; ++i) {
        Button& b = RowButton(w, kinds, kindNames[i], kToolColor, 1, i);
        decoration.buttons[size_t(i)] = b;
        editor.controls.push_back(b.onClick.Connect([&decoration, &b] { decoration.Click(&b); }));
    }
    decoration.buttonGroup = kinds;

    // The status line and, above it, what is wrong with the level.
    engine::Image& bar = engine::CreatePanel(w, canvas, "StatusBar", kBar, false);
    bar.raycastTarget = false;
    // Anchored to both ends of the bottom edge, so a width difference of 0 means the full width of
    // the canvas, while the height is the plain 170.
    Rect(bar).anchorMin = {0.f, 0.f};
    Rect(bar).anchorMax = {1.f, 0.f};
    Rect(bar).pivot = {0.5f, 0.f};
    Rect(bar).sizeDelta = {0.f, LevelEditor::kStatusBarHeight};
    engine::Text& status = Label(w, bar.Owner(), "Status", 36.f, kPalette.surface);
    Rect(status).Stretch(kMargin);
    // The status line has the upper half of the bar: 85 less a margin of 24 leaves 61 for the
    // text. The anchor is moved after Stretch, and the size is then set again because it is
    // measured against the anchors.
    Rect(status).anchorMin = {0.f, 0.5f};
    Rect(status).sizeDelta = {-2.f * kMargin, -kMargin};
    engine::Text& problem = Label(w, bar.Owner(), "Problem", 30.f, kProblem);
    Rect(problem).Stretch(kMargin);
    // The problem line has the lower half, with the same margins.
    Rect(problem).anchorMax = {1.f, 0.5f};
    Rect(problem).sizeDelta = {-2.f * kMargin, -kMargin};
    editor.statusLine = status;
    editor.problemLine = problem;

    // The layout's problems, by place, above the status line; hidden while there are none.
    engine::Image& problems = engine::CreatePanel(w, canvas, "LayoutProblems", kBar, false);
    problems.raycastTarget = false;
    Rect(problems).anchorMin = {0.f, 0.f};
    Rect(problems).anchorMax = {1.f, 0.f};
    Rect(problems).pivot = {0.5f, 0.f};
    Rect(problems).sizeDelta = {-2.f * kMargin, 100.f};
    // The list starts 170 + 16 = 186 from the bottom, which overlaps the road panel's usual place
    // at 200; that is why the road panel has to stand higher while this list is shown.
    Rect(problems).SetAnchoredPosition({0.f, LevelEditor::kStatusBarHeight + kGap});
    engine::Text& problemList = Label(w, problems.Owner(), "ProblemList", 34.f, kProblem);
    problemList.alignment = engine::TextAnchor::UpperLeft;
    Rect(problemList).Stretch(16.f);
    problems.Owner().SetActive(false);
    editor.problemList = problemList;

    editor.levelList = BuildLevelList(w, canvas, levels, editor);
    editor.helpPanel = BuildHelp(w, canvas);
}
}  // namespace

void LevelEditorScene::Register(World& world, LevelEditorSettings settings) {
    EditorTemplates::Register(world);
    // The egg's template may already be in the world, for example when another scene registered
    // it, and that one is then kept.
    if (!world.HasTemplate(WorldTemplateName::Egg))
        world.RegisterTemplate(WorldTemplateName::Egg, engine::Model::TemplateFor("Models/egg"));
    // The settings move into the builder, which owns them from here on, so the scene can be built
    // after the caller's settings are gone.
    world.RegisterScene(NAME,
                        [settings = std::move(settings)](World& w, engine::Scene&) { Build(w, settings); });
}

void LevelEditorScene::Build(World& w, const LevelEditorSettings& settings) {
    engine::Engine& engine = engine::Engine::Current();
    SceneObject& root = w.CreateObject(NAME);
    LevelEditor& editor = root.AddComponent<LevelEditor>();
    editor.levelFile = settings.levelFile;
    editor.playFile = settings.playFile;

    std::string themeName = settings.theme;
    // A theme named in the settings wins. Otherwise the catalogue chooses one, with a fixed seed
    // so that the choice does not vary between runs; with no catalogue, or no theme from it, the
    // name stays empty.
    if (AssetManager* catalogue = AssetManager::Instance(); catalogue && themeName.empty()) {
        engine::Random first(1);  // the same theme every time
        themeName = catalogue->GetThemeName(0, first).value_or("");
    }
    LevelWorld& world = LevelWorld::Make(w, engine.assets, themeName, &root);
    world.Wire(*world.level);
    world.PaintGround();
    editor.theme = world.theme;

    // The camera hangs 30 above the ground and is turned 90 degrees to look straight down. Its
    // clip planes at 1 and 60 take in heights from 29 down to -30, so anything placed higher than
    // 29 is not drawn.
    SceneObject& eye = w.CreateObject("EditorCamera", &root);
    eye.SetLocalPosition({0.f, 30.f, 0.f});
    eye.SetLocalEulerAngles({90.f, 0.f, 0.f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = LevelEditor::kStartSize;
    camera.nearClipPlane = 1.f;
    camera.farClipPlane = 60.f;
    camera.backgroundColor = world.BackgroundColor();
    editor.camera = camera;
    SceneObject& light = w.CreateObject("Light", &root);
    light.SetLocalEulerAngles({60.f, -30.f, 0.f});
    light.AddComponent<engine::Light>();

    SceneObject& modes = w.CreateObject("Modes", &root);
    auto& road = w.CreateObject("RoadEditMode", &modes).AddComponent<RoadEditMode>();
    road.map = world.map;
    road.arrow = w.FindTemplate(EditorTemplates::Arrow);
    // The preview of the road being drawn is a real straight road piece. It is assigned only if
    // one was made; otherwise the mode's handle stays unset.
    if (SceneObject* preview =
            w.Instantiate(w.FindTemplate(WorldTemplateName::RoadStraight), &road.Owner())) {
        road.draggingEdge = preview;
    }
    auto& river = w.CreateObject("RiverEditMode", &modes).AddComponent<RiverEditMode>();
    river.river = world.river;
    river.line = w.Instantiate(w.FindTemplate(EditorTemplates::Line), &river.Owner());
    auto& field = w.CreateObject("FieldEditMode", &modes).AddComponent<FieldEditMode>();
    // The field mode gets the line template as well as one line made from it as its preview,
    // whereas the river mode gets only a finished line.
    field.lineTemplate = w.FindTemplate(EditorTemplates::Line);
    field.preview = w.Instantiate(field.lineTemplate, &field.Owner());
    field.fieldTemplate = w.FindTemplate(WorldTemplateName::Field);
    auto& decoration = w.CreateObject("DecorationEditMode", &modes).AddComponent<DecorationEditMode>();
    decoration.treeTemplate = w.FindTemplate(EditorTemplates::TreeMarker);
    decoration.towerTemplate = w.FindTemplate(EditorTemplates::BuildingMarker);
    // This order is the one the mode buttons and the keys 1-4 follow.
    editor.modes = {road, river, field, decoration};
    editor.grid = w.CreateObject("EditorGrid", &root).AddComponent<EditorGrid>();
    // Both sets of marks are the same component with a different colour and size. Problem marks
    // are the larger, 0.84 across against 0.6, so a selected handle that also has a problem shows
    // one mark beyond the edge of the other.
    auto& problemMarks = w.CreateObject("ProblemMarks", &root).AddComponent<EditorMarks>();
    problemMarks.color = {1.f, 0.15f, 0.1f, 1.f};
    problemMarks.halfSize = 0.42f;
    editor.problemMarks = problemMarks;
    auto& selectionMarks = w.CreateObject("SelectionMarks", &root).AddComponent<EditorMarks>();
    selectionMarks.color = {1.f, 0.92f, 0.1f, 1.f};
    selectionMarks.halfSize = 0.3f;
    editor.selectionMarks = selectionMarks;

    // Last, because it fills in the modes' buttons and panels and connects handlers to the road
    // and decoration modes made above.
    BuildUi(w, root, editor, road, decoration);
}

}  // namespace Orvo
