(function () {
  var message = "Isolated preview: network disabled";
  // The shell serves its files and commands over no http host of its own, so only the development server
  // stays reachable, in development builds.
  var ownOrigins = [/* development origin */];
  function blocked(address) {
    var target;
    try {
      target = new URL(address, window.location.href);
    } catch (e) {
      return false; // the page's own API rejects what it cannot parse
    }
    return (target.protocol === "http:" || target.protocol === "https:") && ownOrigins.indexOf(target.origin) < 0;
  }
  var pageFetch = window.fetch.bind(window);
  window.fetch = function (input, init) {
    // fetch reads any input that is not a Request as text, a URL object included
    var address = typeof Request === "function" && input instanceof Request ? input.url : String(input);
    if (blocked(address)) return Promise.reject(new Error(message));
    return pageFetch(input, init);
  };
  var pageOpen = window.XMLHttpRequest.prototype.open;
  window.XMLHttpRequest.prototype.open = function (method, address) {
    if (blocked(String(address))) throw new Error(message);
    return pageOpen.apply(this, arguments);
  };
  window.navigator.sendBeacon = function () {
    return false;
  };
})();
