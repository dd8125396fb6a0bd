// The page side of the command bridge, injected into app pages only. The shell appends the page's nonce as the
// call argument. Everything it relies on is captured now, before any page script can replace it.
((nonce) => {
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers.velquora;
  if (!channel) return;
  const post = channel.postMessage.bind(channel);
  const stringify = JSON.stringify;
  const isArray = Array.isArray;
  const keysOf = Object.keys;
  const createNull = Object.create;
  const codeAt = Function.prototype.call.bind(String.prototype.charCodeAt);
  const fromCode = String.fromCharCode;
  const RealPromise = Promise;
  const reject = (reason) => RealPromise.reject(reason);
  let nextId = 0;

  // The shell reads UTF-8: a lone UTF-16 surrogate (text cut mid-emoji) becomes U+FFFD instead of failing the call.
  const wellFormed = (text) => {
    let out = null;
    for (let i = 0; i < text.length; i++) {
      const c = codeAt(text, i);
      if (c < 0xd800 || c > 0xdfff) continue;
      const next = i + 1 < text.length ? codeAt(text, i + 1) : 0;
      if (c <= 0xdbff && next >= 0xdc00 && next <= 0xdfff) {
        i++;
        continue;
      }
      if (out === null) out = [];
      out.push(i);
    }
    if (out === null) return text;
    let fixed = '';
    let from = 0;
    for (const at of out) {
      fixed += text.slice(from, at) + fromCode(0xfffd);
      from = at + 1;
    }
    return fixed + text.slice(from);
  };
  // Keys are written from the holder before the replacer sees the values, so an object with a bad key is copied.
  const replacer = (key, value) => {
    if (typeof value === 'string') return wellFormed(value);
    if (value === null || typeof value !== 'object' || isArray(value)) return value;
    const keys = keysOf(value);
    if (keys.every((k) => wellFormed(k) === k)) return value;
    const copy = createNull(null);
    for (const k of keys) copy[wellFormed(k)] = value[k];
    return copy;
  };

  function invoke(cmd, args = {}) {
    let body;
    try {
      // No prototype, so no Object.prototype.toJSON or getter sees the envelope; the nonce is spliced in as
      // text, so no String.prototype.toJSON sees it either.
      const envelope = createNull(null);
      envelope.id = ++nextId;
      envelope.cmd = cmd;
      envelope.args = args;
      body = stringify(envelope, replacer);
    } catch (e) {
      return reject(String(e && e.message ? e.message : e));
    }
    const message = '{"nonce":"' + nonce + '",' + body.slice(1);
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
