#pragma once
// The scenario runner's command that writes the preferences store, so a script can start the game
// where a player would be (a level chosen, levels unlocked, money saved):
//   setpref KEY int|float|text VALUE   stores VALUE at KEY, replacing any entry of any type
//                                      (quote a text with spaces; VALUE of int and float in full)
namespace engine {

class ScenarioRunner;

void add_pref_commands(ScenarioRunner& runner);

} // namespace engine
