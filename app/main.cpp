#include "platform/log.h"

int main() {
    platform::LogInfo("level-eater starting");
    return 0;
}
