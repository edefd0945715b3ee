/*
 * Builds tweens for scene objects and widgets by giving the tween manager a getter and a setter
 * for one property. The lambdas hold raw pointers, so each new tween passes through OnObject or
 * OnWidget, which tie it to the life of what it writes to. That same life is the key by which
 * KillTweens finds an object's tweens. A new helper has to go through one of the two as well.
 */
#include "engine/tween/ObjectTweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

// Uses the object's Life() as the target, the value KillTweens looks for.
Tween OnObject(Tween tween, SceneObject& object) {
    return tween.SetTarget(object.Life());
}

// The target is the owning object, so KillTweens on that object reaches its widget tweens too. The
// widget's own life is required in addition, because the lambdas point at the widget and not at
// the object.
Tween OnWidget(Tween tween, Component& widget) {
    return tween.SetTarget(widget.Object().Life()).AlsoRequire(widget.Life());
}

}  // namespace

Tween DoScale(SceneObject& object, float end, float seconds) {
    // One number scales both axes alike: 1.5 becomes {1.5, 1.5}.
    return DoScale(object, Vec2{end, end}, seconds);
}

Tween DoScale(SceneObject& object, Vec2 end, float seconds) {
    // The lambdas run after this function has returned, so they capture this pointer by value. It
    // does not keep the object alive; the target set by OnObject stands for that.
    SceneObject* o = &object;
    return OnObject(
        Tweens().To([o] { return o->Scale(); }, [o](Vec2 s) { o->SetScale(s); }, end, seconds),
        object);
}

Tween DoMove(SceneObject& object, Vec2 end, float seconds) {
    SceneObject* o = &object;
    return OnObject(Tweens().To([o] { return o->Position(); }, [o](Vec2 p) { o->SetPosition(p); },
                                end, seconds),
                    object);
}

Tween DoMoveX(SceneObject& object, float endX, float seconds) {
    SceneObject* o = &object;
    return OnObject(Tweens().To([o] { return o->Position().x; },
                                [o](float x) {
                                    // y is read afresh at each step, not remembered from the
                                    // start, so a DoMoveY or other change of y can run at the same
                                    // time without being overwritten by an old value.
                                    o->SetPosition({x, o->Position().y});
                                },
                                endX, seconds),
                    object);
}

Tween DoMoveY(SceneObject& object, float endY, float seconds) {
    SceneObject* o = &object;
    return OnObject(Tweens().To([o] { return o->Position().y; },
                                [o](float y) {
                                    // The mirror of DoMoveX: the current x is kept at each step,
                                    // so the two together can move an object along both axes with
                                    // different durations.
                                    o->SetPosition({o->Position().x, y});
                                },
                                endY, seconds),
                    object);
}

Tween DoLocalMove(SceneObject& object, Vec2 end, float seconds) {
    SceneObject* o = &object;
    return OnObject(Tweens().To([o] { return o->LocalPosition(); },
                                [o](Vec2 p) { o->SetLocalPosition(p); }, end, seconds),
                    object);
}

Tween DoAnchorMove(SceneObject& object, Vec2 end, float seconds) {
    SceneObject* o = &object;
    return OnObject(Tweens().To([o] { return o->AnchoredPosition(); },
                                [o](Vec2 p) { o->SetAnchoredPosition(p); }, end, seconds),
                    object);
}

// Callers pass a positive power for an upward hop. With power 50, a jump between two points at y
// 200 peaks at y 150.
Tween DoJump(SceneObject& object, Vec2 end, float power, int count, float seconds) {
    SceneObject* o = &object;
    // The scene's y grows downwards, so "up" is -y.
    return OnObject(Tweens().Jump([o] { return o->Position(); }, [o](Vec2 p) { o->SetPosition(p); },
                                  end, -power, count, seconds),
                    object);
}

// Flips the sign of power as DoJump does, but reads and writes the local position, so the end
// point is a local one too.
Tween DoLocalJump(SceneObject& object, Vec2 end, float power, int count, float seconds) {
    SceneObject* o = &object;
    return OnObject(
        Tweens().Jump([o] { return o->LocalPosition(); }, [o](Vec2 p) { o->SetLocalPosition(p); },
                      end, -power, count, seconds),
        object);
}

Tween DoRotate(SceneObject& object, float degrees, float seconds, RotateMode mode) {
    SceneObject* o = &object;
    return OnObject(Tweens().Rotate([o] { return o->Rotation(); },
                                    [o](float a) { o->SetRotation(a); }, degrees, seconds, mode),
                    object);
}

Tween DoSize(SceneObject& object, Vec2 end, float seconds) {
    SceneObject* o = &object;
    return OnObject(
        Tweens().To([o] { return o->Size(); }, [o](Vec2 s) { o->SetSize(s); }, end, seconds),
        object);
}

Tween DoFade(Graphic& graphic, float alpha, float seconds) {
    Graphic* g = &graphic;
    // Goes through OnWidget rather than OnObject since the setter writes to the graphic itself.
    return OnWidget(
        Tweens().To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, seconds),
        graphic);
}

Tween DoFade(SceneObject& object, float alpha, float seconds) {
    Graphic* graphic = object.GetComponent<Graphic>();
    // An object without a Graphic gets a default-constructed Tween; nothing is handed to the tween
    // manager.
    if (graphic == nullptr) return Tween();
    return DoFade(*graphic, alpha, seconds);
}

Tween DoColor(Graphic& graphic, Color end, float seconds) {
    Graphic* g = &graphic;
    return OnWidget(
        Tweens().To([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, end, seconds),
        graphic);
}

Tween DoFillAmount(Image& image, float end, float seconds) {
    Image* i = &image;
    return OnWidget(Tweens().To([i] { return i->FillAmount(); },
                                [i](float f) { i->SetFillAmount(f); }, end, seconds),
                    image);
}

Tween DoText(Label& label, std::string text, float seconds, bool richText, bool scrambleDigits) {
    // Unlike the other helpers this one passes no getter, so the label's current text is not read
    // here. The new text is moved into the tween, which then owns it.
    Label* l = &label;
    return OnWidget(Tweens().Text([l](const std::string& t) { l->SetText(t); }, std::move(text),
                                  seconds, richText, scrambleDigits),
                    label);
}

Tween DoShakePosition(SceneObject& object, float seconds, float strength, int vibrato,
                      float randomness, bool fadeOut) {
    // The single strength applies to both axes: 10 becomes {10, 10}.
    return DoShakePosition(object, seconds, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}

Tween DoShakePosition(SceneObject& object, float seconds, Vec2 strength, int vibrato,
                      float randomness, bool fadeOut) {
    SceneObject* o = &object;
    // The shake works on the local position, so a move of the parent during the shake is not
    // overwritten. Another tween that writes this object's position at the same time would compete
    // with it.
    return OnObject(
        Tweens().Shake([o] { return o->LocalPosition(); }, [o](Vec2 p) { o->SetLocalPosition(p); },
                       seconds, strength, vibrato, randomness, fadeOut),
        object);
}

Tween DoShakeScale(SceneObject& object, float seconds, float strength, int vibrato,
                   float randomness, bool fadeOut) {
    SceneObject* o = &object;
    return OnObject(Tweens().Shake([o] { return o->Scale(); }, [o](Vec2 s) { o->SetScale(s); },
                                   seconds, Vec2{strength, strength}, vibrato, randomness, fadeOut),
                    object);
}

Tween DoPunchPosition(SceneObject& object, Vec2 punch, float seconds, int vibrato,
                      float elasticity) {
    SceneObject* o = &object;
    // Punch takes its vector before the duration, while Shake takes the duration first; keep the
    // order in mind when copying one call into the other.
    return OnObject(
        Tweens().Punch([o] { return o->LocalPosition(); }, [o](Vec2 p) { o->SetLocalPosition(p); },
                       punch, seconds, vibrato, elasticity),
        object);
}

Tween DoPunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    SceneObject* o = &object;
    return OnObject(Tweens().Punch([o] { return o->Scale(); }, [o](Vec2 s) { o->SetScale(s); },
                                   punch, seconds, vibrato, elasticity),
                    object);
}

int KillTweens(SceneObject& object, bool complete) {
    // Matches by the target that OnObject and OnWidget set, so fades, colours, fills and texts of
    // the object's widgets are included. A tween started directly on the manager is found only if
    // it was given the same target.
    return Tweens().KillTweensOf(object.Life(), complete);
}

}  // namespace engine
