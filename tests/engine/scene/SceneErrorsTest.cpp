// Bad scene files: each gives one error naming the file, the JSON path and the reason.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"

namespace scene_test {
namespace {

// One row of the table: a label printed when a check fails, the scene text to load, and the full
// message it must produce.
struct BadFile {
    const char* what;
    std::string text;
    std::string error; ///< the whole message expected
};

// Builds well-formed JSON with the given number of objects, each the only child of the one before.
// The first loop opens every level, the second closes them, and the return closes the outer list.
// For depth 1 the result is {"objects": [{"name": "n", "children": []}]}. Since the brackets
// balance, a refusal comes from the depth and not from a syntax error.
std::string nested_children(int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// Prefix of errors found in text passed straight to the loader, which has no file path to show.
// Errors found inside a prefab start with that prefab's path instead.
const std::string kFile = "<inline scene>: ";
// Built from the same macro as fixtures(), so the expected paths are spelled as the loader spells
// them. If the fixture folder moves, both have to change together.
const std::string kPrefabs = std::string(BOOMYARD_SOURCE_DIR) + "/tests/data/content/prefabs/";

// Expected messages are whole strings, so a change of wording in the loader, the registry or the
// bindings has to be repeated here. Several rows also lean on how the test components are
// described: "counter" is refused because Spinner registers it with hidden(), "hook" is demanded
// because Needs registers it with required(), and the limits in the last row are those of the int
// taken by Spinner::add.
std::vector<BadFile> bad_files() {
    // Indexes in the messages count from 0. In the "bad array element" row the path stops at the
    // field and the element follows as its own index: [1, 2] is the second point, hence "points:
    // [1]:". In the "malformed JSON" row the text is 13 characters long, so the end of input is
    // reported at column 14; the rest of that sentence is the JSON library's own wording. For
    // errors inside prefabs, the message starts at the innermost file and then lists the
    // placements outwards, ending at the inline scene.
    return {
        {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Spiner"}]}]})",
         kFile + R"(objects[0].components[0].type: unknown component type "Spiner"; did you mean "Spinner"?)"},
        {"unknown field, deep", R"({"objects": [{"name": "A"}, {"name": "B", "children": [{"name": "C",
            "components": [{"type": "Lamp"}, {"type": "Spinner", "sped": 2}]}]}]})",
         kFile + R"(objects[1].children[0].components[1].sped: unknown field "sped" of Spinner; did you mean "speed"?)"},
        {"wrong value type", R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "speed": "fast"}]}]})",
         kFile + R"(objects[0].components[0].speed: expected a number (Spinner.speed: number))"},
        {"wrong key name", R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "key": "Shift"}]}]})",
         kFile + R"(objects[0].components[0].key: expected a key name such as "LeftShift", "Q", "Alpha1", "UpArrow" or "None" (Spinner.key: key name))"},
        {"bad array element", R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "points": [[1, 2, 3], [1, 2]]}]}]})",
         kFile + R"(objects[0].components[0].points: [1]: expected an array of 3 numbers (Spinner.points: array))"},
        {"unresolved reference", R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "target": "@A/Nowhere"}]}]})",
         kFile + R"(objects[0].components[0].target: no object at "A/Nowhere" (Spinner.target: object reference))"},
        {"reference to a missing component", R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "lamp": "@A"}]}]})",
         kFile + R"(objects[0].components[0].lamp: object "A" has no component of the field's type (Spinner.lamp: component reference))"},
        {"private field", R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "counter": 3}]}]})",
         kFile + R"(objects[0].components[0].counter: field "counter" is private; it cannot be set from a file)"},
        {"missing required reference", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Needs"}]}]}]})",
         kFile + R"(objects[0].children[0].components[0].hook: required reference "hook" of Needs on "A/B" is not set)"},
        {"unknown object key", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
         kFile + R"(objects[0].postion: unknown key "postion"; did you mean "position"?)"},
        {"object without a name", R"({"objects": [{"tag": "x"}]})",
         kFile + R"(objects[0].name: every object needs a "name" text)"},
        {"bad vector", R"({"objects": [{"name": "A", "rotation": [0, "90", 0]}]})",
         kFile + R"(objects[0].rotation: element 1 is not a number)"},
        {"component without type", R"({"objects": [{"name": "A", "components": [{"speed": 1}]}]})",
         kFile + R"(objects[0].components[0]: a component needs "type": the name of its component type)"},
        {"unknown top key", R"({"objcts": []})",
         kFile + R"(objcts: unknown key "objcts" (a scene has name, objects and settings); did you mean "objects"?)"},
        {"not an object", "[1, 2]", kFile + R"(expected an object {"name": ..., "objects": [...]})"},
        {"malformed JSON", R"({"objects": [)", kFile + "not valid JSON at line 1, column 14: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {"deep nesting", nested_children(5000), kFile + "nested more than 128 levels deep"},
        {"prefab not found", R"({"objects": [{"prefab": "nothing"}]})",
         kFile + R"(objects[0].prefab: prefab "nothing" ()" + kPrefabs + "nothing.json): no such file"},
        {"prefab name leaving the folder", R"({"objects": [{"prefab": "../scenes/yard"}]})",
         kFile + R"(objects[0].prefab: the name "../scenes/yard" may only use letters, digits, '_' and '-', in parts separated by '/')"},
        {"prefab recursion", R"({"objects": [{"prefab": "loop_a"}]})",
         kPrefabs + R"(loop_b.json: children[0].prefab: prefab "loop_a" contains itself (loop_a -> loop_b -> loop_a) (in prefab "loop_b" placed at )" +
             kPrefabs + R"(loop_a.json: children[0], in prefab "loop_a" placed at <inline scene>: objects[0]))"},
        {"error inside a prefab", R"({"objects": [{"name": "X"}, {"prefab": "bad_field"}]})",
         kPrefabs + R"(bad_field.json: children[0].components[0].on: expected true or false (Lamp.on: boolean) (in prefab "bad_field" placed at <inline scene>: objects[1]))"},
        {"override of a missing child", R"({"objects": [{"name": "Sun"}, {"prefab": "lamp_post", "overrides": {"Hed": {"active": false}}}]})",
         kFile + R"(objects[1].overrides.Hed: the prefab has no object at "Hed"; did you mean "Head"?)"},
        {"override of a missing component", R"({"objects": [{"name": "Sun"}, {"prefab": "lamp_post", "overrides": {"Head": {"components": {"Spinner": {"speed": 1}}}}}]})",
         kFile + R"(objects[1].overrides.Head.components.Spinner: object "LampPost/Head" has no Spinner to change)"},
        {"overrides without prefab", R"({"objects": [{"name": "A", "overrides": {}}]})",
         kFile + R"(objects[0].overrides: "overrides" belong to a prefab placement: add "prefab": "NAME")"},
        {"binding to a missing operation", R"({"objects": [{"name": "A", "components": [{"type": "Spinner"}, {"type": "Button", "onPress": "@A:Spinner.rest"}]}]})",
         kFile + R"(objects[0].components[1].onPress: Spinner has no operation "rest"; did you mean "reset"? (Button.onPress: operation binding))"},
        {"binding argument missing", R"({"objects": [{"name": "A", "components": [{"type": "Spinner"}, {"type": "Button", "onPress": "@A:Spinner.add"}]}]})",
         kFile + R"(objects[0].components[1].onPress: operation "add" takes a whole number; give one (Button.onPress: operation binding))"},
        {"binding argument of the wrong kind", R"({"objects": [{"name": "A", "components": [{"type": "Spinner"}, {"type": "Button", "onPress": {"call": "@A:Spinner.add", "arg": "two"}}]}]})",
         kFile + R"(objects[0].components[1].onPress: argument: expected a whole number from -2147483648 to 2147483647 (operation "add" takes a whole number) (Button.onPress: operation binding))"},
    };
}

// Runs every row through the same load() and compares the complete message, so extra text, a
// second error or a missing path segment fails as surely as a wrong reason. A row whose scene
// loads after all fails too, because load() then returns an empty string.
TEST(SceneErrors, EachBadFileGivesOneClearError) {
    for (const BadFile& bad : bad_files()) {
        // A new engine and registry for each row keep one failed load from influencing the next.
        SceneHarness h;
        std::string error = h.load(bad.text);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the label
        // tells which row failed.
        EXPECT_EQ(error, bad.error) << bad.what;
        EXPECT_EQ(error.find('\n'), std::string::npos) << bad.what << ": one line";
    }
}

// Goes through the engine by scene name instead of inline text, so the failure shows up as a false
// return and a stored message, not as the string load() gives back.
TEST(SceneErrors, AMissingSceneFileIsNamed) {
    SceneHarness h;
    // The name is looked up by the scene factory that SceneHarness installs, which reads from the
    // fixture folder.
    EXPECT_FALSE(h.engine().load_scene_now("missing"));
    // The message carries the full path that was tried: the content folder, then "scenes/", the
    // name and ".json".
    EXPECT_EQ(h.engine().last_load_error(),
              "no scene \"missing\" (" + std::string(BOOMYARD_SOURCE_DIR) + "/tests/data/content/scenes/missing.json does not exist)");
}

} // namespace
} // namespace scene_test
