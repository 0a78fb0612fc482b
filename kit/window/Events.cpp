/*
 * Builds the one shared set of events on first use.
 */
#include "kit/window/Events.h"

ofCoreEvents& ofEvents() {
    static ofCoreEvents events;
    return events;
}
