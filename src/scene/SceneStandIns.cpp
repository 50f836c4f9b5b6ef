/*
 * Holds the quality controller pointer, which callers set through the returned reference.
 */
#include "scene/QualityController.h"

QualityController*& QualityController::Instance() {
    static QualityController* controller = nullptr;
    return controller;
}
