package com.merrowdale.host;

import com.merrowdale.GCMJni;
import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** The desktop application: it does for the game's library what a phone's Java side would. */
public final class Main {
    private static final int FAILED = 1;
    private static final int MISUSED = 2;
    private static final long GL_STACK_BYTES = 16L << 20;
    private static final int SERVICE_PATIENCE_MILLISECONDS = 2000;
    private static final int EXIT_PATIENCE_SECONDS = 10;

    private final Options options;
    private final SwingDialogs dialogs = new SwingDialogs();
    private final GameLoop loop = new GameLoop(dialogs::isOpen);
    private final CountDownLatch ended = new CountDownLatch(1);
    private volatile int status = FAILED;

    private Main(Options options) { this.options = options; }

    public static void main(String[] arguments) throws InterruptedException {
        if (List.of(arguments).contains("--help")) {
            System.out.println(Options.USAGE);
            return;
        }
        try {
            System.exit(new Main(new Options(arguments)).run());
        } catch (IllegalArgumentException misuse) {
            System.err.println(misuse.getMessage() + "\n" + Options.USAGE);
            System.exit(MISUSED);
        }
    }

    private int run() throws InterruptedException {
        try (FileChannel lock = openLockFile(options.dataFolder)) {
            if (lock.tryLock() == null)
                return refuse("another game is already using " + options.dataFolder);
            App.install(options.dataFolder, options.resourceFolder, dialogs, new SystemDesktop());
            Runtime.getRuntime().addShutdownHook(new Thread(this::closeOnSignal));
            Thread glThread = new Thread(null, this::runGlThread, "GLThread", GL_STACK_BYTES);
            glThread.start();
            glThread.join();
            return status;
        } catch (IOException error) {
            return refuse("the player's folder cannot be used (" + error + ")");
        }
    }

    private static FileChannel openLockFile(Path folder) throws IOException {
        if (!Files.isDirectory(folder))
            Files.createDirectories(folder,
                                    PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------")));
        return FileChannel.open(folder.resolve("lock"), StandardOpenOption.CREATE, StandardOpenOption.WRITE);
    }

    private void runGlThread() {
        try {
            status = play();
        } catch (UnsatisfiedLinkError | InterruptedException error) {
            status = refuse(error.toString());
        } finally {
            ended.countDown();
        }
    }

    private int play() throws InterruptedException {
        System.loadLibrary("merrowdale_host");
        System.loadLibrary("merrowdale");
        for (var setting : options.settings.entrySet())
            if (!Renderer.nativeSetSetting(setting.getKey(), setting.getValue()))
                return refuse("there is no setting " + setting.getKey());
        String icon = options.resourceFolder.resolve("icon.png").toString();
        String problem = Window.open(App.NAME, icon, options.width, options.height);
        if (!problem.isEmpty())
            return refuse(problem);

        Renderer.nativeStartFramework();
        int[] size = Window.surfaceSize();
        Renderer.nativeInit(size[0], size[1]);
        GCMJni.register();
        loop.run();

        Window.hide();
        Renderer.nativeShutDown();
        ServiceThread.awaitIdle(SERVICE_PATIENCE_MILLISECONDS);
        Window.close();
        return 0;
    }

    /** Ctrl-C and SIGTERM end the game as its close button does. */
    private void closeOnSignal() {
        loop.closeRequested();
        try {
            ended.await(EXIT_PATIENCE_SECONDS, TimeUnit.SECONDS);
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    private static int refuse(String reason) {
        System.err.println(App.NAME + " cannot start: " + reason);
        return FAILED;
    }
}
