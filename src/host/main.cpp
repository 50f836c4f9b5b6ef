// Headless launcher: stands in for the platform that starts the client.
#include "platform/Log.h"

int main() {
    plaf::Log::Info("client host");
    return 0;
}
