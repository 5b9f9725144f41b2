# Settings of the build. An office edits these values before building the program;
# the build checks the form of each and stops with a message naming a value of the wrong form.

# The password written into a new account file: three ASCII digits.
set(DefaultPassword "123")
