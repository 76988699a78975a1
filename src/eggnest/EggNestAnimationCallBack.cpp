/*
 * Turns the end of an egg's drop animation into an event naming the nest above this node, so other
 * nests can ignore it.
 */
#include "eggnest/EggNestAnimationCallBack.h"

#include "eggnest/EggNest.h"
#include "framework/core/EventManager.h"

EggNestAnimationCallBack::EggNestAnimationCallBack() {
    Answer("EggDropAnimationEnd", Callback{this, &EggNestAnimationCallBack::EggDropAnimationEnd});
}

void EggNestAnimationCallBack::EggDropAnimationEnd() {
    GameFramework::EventManager::Instance().OnEvent(EggNestEvent, {EggDrop, GetNode().GetAbove<EggNest>()});
}
