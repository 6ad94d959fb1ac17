package android.os;

/** Android's saved-state bundle; the activity only passes it on. */
public class Bundle {}
