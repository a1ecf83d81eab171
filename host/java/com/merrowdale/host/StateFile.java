package com.merrowdale.host;

import java.io.IOException;
import java.io.Reader;
import java.io.StringWriter;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.Properties;
import java.util.SortedSet;
import java.util.TreeSet;
import java.util.function.Consumer;
import java.util.function.Supplier;

/**
 * A few named texts kept in a file. A kill at any moment leaves the old or the new content. Nothing is cached, so any
 * number of these may stand for one file. Failures of the disk are thrown as UncheckedIOException.
 */
public final class StateFile {
    private static final Object LOCK = new Object();

    private final Path path;

    public StateFile(Path path) { this.path = path; }

    public String get(String key, String fallback) { return read().getProperty(key, fallback); }

    /** The stored value; the first time it is made and stored. */
    public String getOrMake(String key, Supplier<String> make) {
        synchronized (LOCK) {
            if (get(key, null) == null)
                put(key, make.get());
            return get(key, null);
        }
    }

    public SortedSet<String> keys() { return new TreeSet<>(read().stringPropertyNames()); }

    public void put(String key, String value) { update(values -> values.setProperty(key, value)); }

    public void remove(String key) { update(values -> values.remove(key)); }

    /** Several changes that are saved together or not at all. */
    public void update(Consumer<Properties> change) {
        synchronized (LOCK) {
            Properties values = read();
            change.accept(values);
            try {
                StringWriter text = new StringWriter();
                values.store(text, null);
                Files.createDirectories(path.getParent());
                Path fresh = Files.createTempFile(path.getParent(), path.getFileName().toString(), ".new");
                Files.writeString(fresh, text.toString(), StandardOpenOption.WRITE, StandardOpenOption.SYNC);
                Files.move(fresh, path, StandardCopyOption.ATOMIC_MOVE);
            } catch (IOException error) {
                throw new UncheckedIOException(error);
            }
        }
    }

    private Properties read() {
        Properties values = new Properties();
        try (Reader reader = Files.newBufferedReader(path)) {
            values.load(reader);
        } catch (NoSuchFileException absent) {
            return values;
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
        return values;
    }
}
