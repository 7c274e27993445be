// Hosts the precompiled GoogleTest header that the test programs share.
