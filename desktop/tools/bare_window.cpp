// The yardstick for the program's start-up: a GLFW window of the program's
// size with the same OpenGL context and swap interval, which only clears its
// frame to the dark page colour. Whatever it takes to show its first frame,
// and the memory it holds at rest, is the window system's and the OpenGL
// driver's own share, which no program can go below.
#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>

#include <cstdio>

int main() {
    if (!glfwInit()) {
        std::fprintf(stderr, "bare_window: the window system could not be started\n");
        return 1;
    }
    GLFWwindow* window = glfwCreateWindow(1320, 860, "bare window", nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "bare_window: the window could not be created\n");
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    // The program's dark page background, #121117.
    glClearColor(0x12 / 255.0f, 0x11 / 255.0f, 0x17 / 255.0f, 1.0f);
    bool first = true;
    while (!glfwWindowShouldClose(window)) {
        if (first) glfwPollEvents();
        else glfwWaitEvents();
        first = false;
        int width = 0, height = 0;
        glfwGetFramebufferSize(window, &width, &height);
        glViewport(0, 0, width, height);
        glClear(GL_COLOR_BUFFER_BIT);
        glfwSwapBuffers(window);
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
