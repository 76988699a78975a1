#pragma once

#include "framework/utils/ZelkUtils.h"

namespace GameFramework {

// Look-ups and small changes among a node's relatives. A look-up that finds nothing answers an empty reference.
class ObjectHelper {
public:
    static Ref<Node> FindNodeByName(Ref<Node> parent, std::string_view name) {
        return ZelkUtils::FindNodeByName(parent, name);
    }
    static Ref<Node> FindNodeByNameInAllChildren(Ref<Node> parent, std::string_view name) {
        return ZelkUtils::FindNodeByNameInAllChildren(parent, name);
    }

    template <class T>
    static Ref<T> FindComponent(Ref<Node> node, std::string_view name) {
        return ZelkUtils::FindComponent<T>(node, name);
    }
    template <class T>
    static Ref<T> FindComponentInChildren(Ref<Node> node, std::string_view name) {
        return FindComponent<T>(node, name);
    }

    // The node itself is not tested.
    template <class T>
    static Ref<T> FindComponentInParent(Ref<Node> node) {
        return node->Parent() ? node->Parent()->GetAbove<T>() : nullptr;
    }

    // One level down only.
    template <class T>
    static std::vector<Ref<T>> GetComponentsInChildren(Ref<Node> node, bool includeSelf) {
        std::vector<Ref<T>> found{includeSelf ? node->Get<T>() : nullptr};
        for (const auto& child : node->Children())
            found.push_back(child->Get<T>());
        std::erase(found, nullptr);
        return found;
    }

    // Places the first node like the second.
    static void CopyToTransform(Ref<Node> boneV, Ref<Node> boneC) {
        boneV->SetLocalPosition(boneC->LocalPosition());
        boneV->SetRotation(boneC->Rotation());
        boneV->SetTilt(boneC->Tilt());
        boneV->SetScale(boneC->Scale());
    }

    // At the end of the frame.
    static void DestroyChildObj(Ref<Node> node) {
        for (const auto& child : node->Children())
            child->Destroy();
    }

    // A behaviour can be copied when it keeps its public fields in a base struct that it calls Fields.
    template <class T>
    static Ref<T> CopyComponentTo(const T& originComponent, Ref<Node> targetObj) {
        const Ref<T> copy = targetObj->Add<T>();
        static_cast<typename T::Fields&>(*copy) = originComponent;
        return copy;
    }
};

} // namespace GameFramework
