/*
 * Switches the two children oppositely, skipping one that is missing.
 */
#include "ui/CustomToggle.h"

void CustomToggle::Set(bool enabled) {
    if (engine::SceneObject* o = on.Get()) o->SetActive(enabled);
    if (engine::SceneObject* o = off.Get()) o->SetActive(!enabled);
}
