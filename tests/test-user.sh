# The unprivileged user that tests run as where the build runs as root:
# sourced by tests/e2e/lib.sh and tests/run-unprivileged.sh.
TEST_USER=sorabun-e2e

# Makes the user unless it exists; false when it cannot be made.
make_test_user()
{
    id "$TEST_USER" > /dev/null 2>&1 && return
    # Another test run may be making it at the same moment.
    useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
        "$TEST_USER" > /dev/null 2>&1 || id "$TEST_USER" > /dev/null 2>&1
}
