#pragma once
// The scenario runner's commands that print what a scene holds, each as one line:
//   dump @Obj:Type      every field of the component, public and private, as one JSON object
//   pose @Obj           the object's world pose: {"position": [x, y, z], "rotation": [x, y, z]}
//                       (metres; Euler degrees)
//   active @Obj         "active yes", or "active no" with the reason (itself, or an ancestor)
//   enabled @Obj:Type   "enabled yes" or "enabled no": the component's own flag
namespace engine {

class ScenarioRunner;

void add_query_commands(ScenarioRunner& runner);

} // namespace engine
