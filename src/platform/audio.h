#pragma once
// Sound clips handed out by the resource store. Only the asset type for now: the audio side fills it in.
#include "platform/resources.h"

namespace platform {

class AudioClip : public Asset {};

}  // namespace platform
