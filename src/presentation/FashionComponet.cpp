#include "presentation/FashionComponet.h"

void FashionComponet::SetFashionCls(int32_t playerCareer) {
    career = playerCareer;
    calls.push_back("SetFashionCls");
}

void FashionComponet::ConfigureComponent(plaf::Component& owner) {
    controller = &owner;
    calls.push_back("ConfigureComponent");
}

bool FashionComponet::ReLoadMount() {
    calls.push_back("ReLoadMount");
    return reloadsMount;
}

void FashionComponet::ReLoadElves() { calls.push_back("ReLoadElves"); }

void FashionComponet::SetPlayerAlpha(float value) {
    alpha = value;
    calls.push_back("SetPlayerAlpha");
}

void FashionComponet::SetShadowMatrix(const plaf::Transform& transform) {
    (void)transform;
    ++shadowUpdates;
}

void FashionComponet::DestoryAll() { calls.push_back("DestoryAll"); }
