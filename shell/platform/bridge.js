// The page side of the command bridge. The shell appends the window's nonce as the call argument.
// Everything it relies on is captured now, before any page script can replace it.
((nonce) => {
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers.velquora;
  if (!channel) return;
  const post = channel.postMessage.bind(channel);
  const stringify = JSON.stringify;
  const RealPromise = Promise;
  const reject = (reason) => RealPromise.reject(reason);
  let nextId = 0;

  function invoke(cmd, args = {}) {
    let message;
    try {
      message = stringify({ id: ++nextId, cmd, args, nonce });
    } catch (e) {
      return reject(String(e && e.message ? e.message : e));
    }
    return post(message).then(
      (reply) => (reply && reply.ok === true ? reply.value : reject(reply && typeof reply.error === 'string' ? reply.error : 'no reply from the shell')),
      (e) => reject(String(e && e.message ? e.message : e)),
    );
  }

  Object.defineProperty(window, '__VELQUORA_INTERNALS__', {
    value: Object.freeze({ invoke }),
    enumerable: false,
    writable: false,
    configurable: false,
  });
})
