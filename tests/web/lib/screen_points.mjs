// Where the flow touches the game and what it looks at, in canvas units (1080 × 1920, from the
// centre, y up), taken from the layouts that place them.
export const BUTTONS = {
  play: {x: 0, y: -310},                // menu_scene.cpp kPlayLayout: bottom-anchored at 560, 180 high
  startNoThanks: {x: 0, y: -710},       // choose_start_popup_layout.cpp kNoThanksPosition
  levelUpNoThanks: {x: 0, y: -480},     // level_up_popup_layout.cpp kNoThanksPosition
  loseNoThanks: {x: 0, y: -690},        // lose_popup_layout.cpp kNoThanksPosition
  resultNoThanks: {x: 0, y: -690},      // result_popup_layout.cpp kNoThanksPosition
  leaderboardClose: {x: 480, y: 610},   // ranking_popup_layout.cpp kCloseLayout, at the panel's corner
};

// The home screen's coin balance: menu_scene.cpp kCoinPanelLayout, 340 × 100 at 40 from the right
// and 60 from the top.
export const COIN_PANEL = {x: 330, y: 850, width: 340, height: 100};
