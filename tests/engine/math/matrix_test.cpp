/*
 * Checks Matrix4x4 construction, products, inverses, projections and views against matrices and
 * points worked out by hand. Expected matrices are typed as rows and turned by FromRows into the
 * column-major array that the engine type uses, then compared element by element with NearMatrix;
 * points go through the matrix and are compared with Near. The points follow the left-handed
 * frame, with +z ahead, and the projections are expected to map depth to -1 at the near plane and
 * 1 at the far one.
 */
#include <gtest/gtest.h>

#include "math_expect.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using math_test::Near;

namespace {

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected,
                                      float tolerance = 1e-5f) {
    // Stops at the first element out of tolerance; the index is into column-major storage, so
    // element 12 is row 0, column 3.
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(actual.m[i] - expected.m[i]) > tolerance) {
            return ::testing::AssertionFailure() << "element " << i << " differs:\n"
                                                 << actual << "\nexpected\n"
                                                 << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

// Rows as written on paper, stored column by column.
Matrix4x4 FromRows(const float (&rows)[4][4]) {
    // An entry at row r, column c lands at c * 4 + r: the x translation, row 0 and column 3, goes
    // to m[12].
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            out.m[c * 4 + r] = rows[r][c];
    }
    return out;
}

}  // namespace

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslatesInColumnMajorOrder) {
    // Yaw 90 sends x to -z, y to y, z to x; the columns are those axes times the scale.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 3, 4});
    EXPECT_TRUE(NearMatrix(m, FromRows({{0, 0, 4, 1}, {0, 3, 0, 2}, {-2, 0, 0, 3}, {0, 0, 0, 1}})));
    EXPECT_FLOAT_EQ(m.m[12], 1) << "translation sits in the last column";
    EXPECT_FLOAT_EQ(m(0, 3), 1);
    // Scaling gives (2, 3, 4), the yaw turns that into (4, 3, -2), and the translation (1, 2, 3)
    // brings it to (5, 5, 1).
    EXPECT_TRUE(Near(m.MultiplyPoint({1, 1, 1}), {5, 5, 1}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({1, 1, 1}), {5, 5, 1}));
    EXPECT_TRUE(Near(m.MultiplyVector({1, 1, 1}), {4, 3, -2})) << "directions ignore translation";
}

TEST(Matrix4x4Test, ProductAppliesTheRightMatrixFirst) {
    Matrix4x4 move = Matrix4x4::Translate({10, 0, 0});
    Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Forward is first turned to (1, 0, 0) and then moved by 10. In the other order it is moved to
    // (10, 0, 1), and the turn sends that to (1, 0, -10).
    EXPECT_TRUE(Near((move * turn).MultiplyPoint(Vector3::forward), {11, 0, 0}));
    EXPECT_TRUE(Near((turn * move).MultiplyPoint(Vector3::forward), {1, 0, -10}));
    EXPECT_TRUE(NearMatrix(Matrix4x4::identity * move, move));
    Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
    EXPECT_TRUE(NearMatrix(trs, Matrix4x4::Translate({1, 2, 3}) *
                                    Matrix4x4::Rotate(Quaternion::Euler(10, 20, 30)) *
                                    Matrix4x4::Scale({2, 2, 2})));
}

TEST(Matrix4x4Test, InverseUndoesTrsAndGeneralMatrices) {
    Matrix4x4 m = Matrix4x4::TRS({4, -5, 6}, Quaternion::Euler(30, 45, 60), {2, 0.5f, 3});
    Matrix4x4 inv = m.Inverse();
    EXPECT_TRUE(NearMatrix(m * inv, Matrix4x4::identity));
    EXPECT_TRUE(NearMatrix(inv * m, Matrix4x4::identity));
    Vector3 p{1, 2, 3};
    EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-5f));

    // The bottom row is not (0, 0, 0, 1), so a shortcut that inverts only the 3x4 part would fail
    // here. The determinant is 26, so an inverse exists.
    Matrix4x4 projective = FromRows({{2, 0, 1, 0}, {1, 3, 0, 2}, {0, 1, 4, 1}, {1, 0, 0, 1}});
    EXPECT_TRUE(NearMatrix(projective * Matrix4x4::Inverse(projective), Matrix4x4::identity));

    // A hand inverse: diag(2, 4, 5) with translation (1, 2, 3).
    Matrix4x4 simple = FromRows({{2, 0, 0, 1}, {0, 4, 0, 2}, {0, 0, 5, 3}, {0, 0, 0, 1}});
    // The inverse translation is the old one negated and divided by the scale: -1/2, -2/4 and
    // -3/5.
    EXPECT_TRUE(NearMatrix(
        simple.Inverse(),
        FromRows({{0.5f, 0, 0, -0.5f}, {0, 0.25f, 0, -0.5f}, {0, 0, 0.2f, -0.6f}, {0, 0, 0, 1}})));
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    // The determinant is 1 * 0 * 1 = 0, so no inverse exists; the result is compared exactly,
    // which rules out NaN or infinite elements.
    EXPECT_EQ(flat.Inverse(), Matrix4x4{});
}

TEST(Matrix4x4Test, TransposeSwapsRowsAndColumns) {
    Matrix4x4 m = FromRows({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}});
    Matrix4x4 t = m.Transpose();
    EXPECT_EQ(t, FromRows({{1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}}));
    EXPECT_EQ(Matrix4x4::Transpose(t), m);
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumOntoMinusOneToOne) {
    // A 90 degree vertical field: the frustum's half-height equals the depth; aspect 2 doubles
    // the half-width.
    const float zNear = 0.5f, zFar = 200;
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, zNear, zFar);
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, zNear}), {0, 0, -1}));
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, zFar}), {0, 0, 1}, 1e-4f));
    // The top right corner of the near plane, (1, 0.5, 0.5), divided by its depth and the aspect
    // gives 1 on both axes.
    EXPECT_TRUE(Near(p.MultiplyPoint({2 * zNear, zNear, zNear}), {1, 1, -1}));
    EXPECT_TRUE(Near(p.MultiplyPoint({-2 * zFar, -zFar, zFar}), {-1, -1, 1}, 1e-4f));
    // Depth is not linear after the divide: 10 lies near the start of the range 0.5 to 200 but
    // maps to about 0.905.
    float mid = p.MultiplyPoint({0, 0, 10}).z;
    EXPECT_GT(mid, -1.0f);
    EXPECT_LT(mid, 1.0f);
    EXPECT_FLOAT_EQ(p(3, 2), 1) << "clip w is the depth in front of the camera";
}

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoMinusOneToOne) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -3, 1}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({4, 3, 11}), {1, 1, 1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 6}), {0, 0, 0}));
    Matrix4x4 screen = Matrix4x4::Ortho(0, 800, 0, 600, -1, 1);
    // x = 400 is halfway across, so 0; y = 150 is a quarter of the way up, so 2 * 0.25 - 1 = -0.5.
    EXPECT_TRUE(Near(screen.MultiplyPoint({400, 150, 0}), {0, -0.5f, 0}));
}

TEST(Matrix4x4Test, LookAtPutsTheTargetStraightAheadOnPlusZ) {
    Matrix4x4 view = Matrix4x4::LookAt({0, 0, -10}, Vector3::zero, Vector3::up);
    EXPECT_TRUE(Near(view.MultiplyPoint(Vector3::zero), {0, 0, 10}));
    EXPECT_TRUE(Near(view.MultiplyPoint({1, 2, -10}), {1, 2, 0}));

    // From +x looking back at the origin the camera's right is world +z.
    Matrix4x4 side = Matrix4x4::LookAt({10, 0, 0}, Vector3::zero, Vector3::up);
    EXPECT_TRUE(Near(side.MultiplyPoint({0, 0, 1}), {1, 0, 10}));
    EXPECT_TRUE(Near(side.MultiplyPoint({0, 3, 0}), {0, 3, 10}));

    // The view is the inverse of the camera's pose.
    Vector3 eye{3, 4, 5};
    // The direction is not unit length. It equals target minus eye in the LookAt call below, which
    // is what makes the two matrices cancel.
    Quaternion pose = Quaternion::LookRotation(Vector3{-1, -2, 0.5f}, Vector3::up);
    Matrix4x4 camera = Matrix4x4::TRS(eye, pose, Vector3::one);
    EXPECT_TRUE(
        NearMatrix(Matrix4x4::LookAt(eye, eye + Vector3{-1, -2, 0.5f}, Vector3::up) * camera,
                   Matrix4x4::identity));
}
