/*
 * Declares a set of stateless curve functions that turn a tween's elapsed time into an eased
 * value. They share one signature and are static, so that any of them converts to the plain
 * function pointer Tweener takes as its EasingFunction; a non-static member or a changed parameter
 * list would no longer fit there. All four parameters are floats, so the compiler does not notice
 * arguments passed in the wrong order.
 */
#pragma once

namespace brask {

// The easing curves of tweens: each maps the current time t of a tween lasting d
// to a value that starts at b and changes by c in total.
class Easing {
public:
    // The default easing of Tweener's constructors, and what a null easing stands for there. As in
    // the other curves, c is the change and not the end value: to go from 10 to 4, pass b = 10 and
    // c = -6; halfway through the duration this gives 7.
    static float Linear(float t, float b, float c, float d);

    static float ExpoEaseOut(float t, float b, float c, float d);
    static float ExpoEaseIn(float t, float b, float c, float d);
    static float ExpoEaseInOut(float t, float b, float c, float d);
    static float ExpoEaseOutIn(float t, float b, float c, float d);

    static float CircEaseOut(float t, float b, float c, float d);
    static float CircEaseIn(float t, float b, float c, float d);
    static float CircEaseInOut(float t, float b, float c, float d);
    static float CircEaseOutIn(float t, float b, float c, float d);

    static float QuadEaseOut(float t, float b, float c, float d);
    static float QuadEaseIn(float t, float b, float c, float d);
    static float QuadEaseInOut(float t, float b, float c, float d);
    static float QuadEaseOutIn(float t, float b, float c, float d);

    static float SineEaseOut(float t, float b, float c, float d);
    static float SineEaseIn(float t, float b, float c, float d);
    static float SineEaseInOut(float t, float b, float c, float d);
    static float SineEaseOutIn(float t, float b, float c, float d);

    static float CubicEaseOut(float t, float b, float c, float d);
    static float CubicEaseIn(float t, float b, float c, float d);
    static float CubicEaseInOut(float t, float b, float c, float d);
    static float CubicEaseOutIn(float t, float b, float c, float d);

    static float QuartEaseOut(float t, float b, float c, float d);
    static float QuartEaseIn(float t, float b, float c, float d);
    static float QuartEaseInOut(float t, float b, float c, float d);
    static float QuartEaseOutIn(float t, float b, float c, float d);

    static float QuintEaseOut(float t, float b, float c, float d);
    static float QuintEaseIn(float t, float b, float c, float d);
    static float QuintEaseInOut(float t, float b, float c, float d);
    static float QuintEaseOutIn(float t, float b, float c, float d);

    static float ElasticEaseOut(float t, float b, float c, float d);
    static float ElasticEaseIn(float t, float b, float c, float d);
    static float ElasticEaseInOut(float t, float b, float c, float d);
    static float ElasticEaseOutIn(float t, float b, float c, float d);

    static float BounceEaseOut(float t, float b, float c, float d);
    static float BounceEaseIn(float t, float b, float c, float d);
    static float BounceEaseInOut(float t, float b, float c, float d);
    static float BounceEaseOutIn(float t, float b, float c, float d);

    // Back curves overshoot: below b at the start of EaseIn, beyond b + c near the end of EaseOut.
    static float BackEaseOut(float t, float b, float c, float d);
    // With b = 0 and c = 1 the value is negative early on, so an update that uses it as an index,
    // an opacity or a fraction has to cope with results outside 0 to 1.
    static float BackEaseIn(float t, float b, float c, float d);
    static float BackEaseInOut(float t, float b, float c, float d);
    static float BackEaseOutIn(float t, float b, float c, float d);
};

}  // namespace brask
