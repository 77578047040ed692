/*
 * Holds the animation names as plain strings, from which Char picks what to play, and gathers them
 * into one list for checking. In the families numbered 1 to 4, Char uses number 1 as the base that
 * returns between draws and picks 2 to 4 at random, while the pajama numbers follow the zone.
 */
#pragma once
#include <string>
#include <vector>

namespace app::bath {

// The names of the bathed characters' animations in their rigs.
struct CharAnimationNames {
    std::string greetingsIdle = "Greetings_idle";
    std::string greetingsAction = "Greeting_action";
    std::string mudLoop1 = "Mud_loop_1";
    std::string mudLoop2 = "Mud_loop_2";
    std::string mudLoop3 = "Mud_loop_3";
    std::string mudLoop4 = "Mud_loop_4";
    // The string, not the field name, is what reaches SetAnimation, so the value has to match the
    // rig even where the two differ, as here with "special" and "static_body".
    std::string mudSpecial1 = "Mud_static_body_1";
    std::string mudSpecial2 = "Mud_static_body_2";
    std::string mudSpecial3 = "Mud_static_body_3";
    std::string mudSpecial4 = "Mud_static_body_4";
    std::string underFoam1 = "Under_foam_1";
    std::string underFoam2 = "Under_foam_2";
    std::string underFoam3 = "Under_foam_3";
    std::string underFoam4 = "Under_foam_4";
    std::string showerEndLoop = "ShowerEND_loop";
    std::string showerEndStart = "ShowerEND_start";
    // PlayWetLoop also compares the current animation with these four values to see whether its
    // cycle is already running, so no other animation may share them.
    std::string wetLoop1 = "Wet_loop_1";
    std::string wetLoop2 = "Wet_loop_2";
    std::string wetLoop3 = "Wet_loop_3";
    std::string wetLoop4 = "Wet_loop_4";
    std::string hairDryerEnd = "Hairdryer_end";
    std::string hairDryerLoop = "Hairdryer_loop";
    std::string fluffyEnd = "Fluffy_end";
    std::string fluffyLoop1 = "Fluffy_loop_1";
    std::string fluffyLoop2 = "Fluffy_loop_2";
    std::string fluffyLoop3 = "Fluffy_loop_3";
    std::string fluffyLoop4 = "Fluffy_loop_4";
    std::string shinyLoop1 = "Shiny_loop_1";
    std::string shinyLoop2 = "Shiny_loop_2";
    std::string shinyLoop3 = "Shiny_loop_3";
    std::string shinyLoop4 = "Shiny_loop_4";
    std::string pajama1Loop = "Pajama_loop_1";
    std::string pajama2Loop = "Pajama_loop_2";
    std::string pajama3Loop = "Pajama_loop_3";
    std::string pajama1Start = "Pajama_start_1";
    std::string pajama2Start = "Pajama_start_2";
    std::string pajama3Start = "Pajama_start_3";

    // Every name a bathed character's rig must hold, for checking rigs as they load.
    std::vector<std::string> All() const {
        // The list is written by hand: a new field must be added here too, or a check based on it
        // will miss that name. It holds copies of the current values, so later changes to a field
        // do not reach a list already returned.
        return {greetingsIdle, greetingsAction, mudLoop1,     mudLoop2,     mudLoop3,     mudLoop4,
                mudSpecial1,   mudSpecial2,     mudSpecial3,  mudSpecial4,  underFoam1,   underFoam2,
                underFoam3,    underFoam4,      showerEndLoop, showerEndStart, wetLoop1,  wetLoop2,
                wetLoop3,      wetLoop4,        hairDryerEnd, hairDryerLoop, fluffyEnd,   fluffyLoop1,
                fluffyLoop2,   fluffyLoop3,     fluffyLoop4,  shinyLoop1,   shinyLoop2,   shinyLoop3,
                shinyLoop4,    pajama1Loop,     pajama2Loop,  pajama3Loop,  pajama1Start, pajama2Start,
                pajama3Start};
    }
};

}  // namespace app::bath
