#pragma once
// The authored level table. Registers the data asset "Gameplay/GameLevelDatas" with the resource store:
// each load builds the table from its CSV source, assets/Gameplay/GameLevelDatas.csv, and logs every
// load error and what the game would miss in it, naming the file and the line. Call once at start-up,
// before the play field loads; main thread.

namespace content {

void RegisterGameLevelDatas();

}  // namespace content
