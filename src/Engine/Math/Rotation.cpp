#include "Engine/Math/Rotation.h"

#include <cmath>

Quaternion Euler(Vector3 degrees) {
    Vector3 r = glm::radians(degrees);
    Quaternion x = glm::angleAxis(r.x, Vector3(1, 0, 0));
    Quaternion y = glm::angleAxis(r.y, Vector3(0, 1, 0));
    Quaternion z = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return y * x * z;
}

Vector3 EulerAngles(Quaternion q) {
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float degrees) {
        float wrapped = std::fmod(degrees, 360.0f);
        return wrapped < 0 ? wrapped + 360.0f : wrapped;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}
