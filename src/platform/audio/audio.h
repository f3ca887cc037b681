#pragma once
// Sound: clips (PCM held in memory), sources that play them (volume, mute, loop, one-shots,
// pause, position) and the mixer behind them. The game includes this one header for sound.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
