(function () {
  var message = "Isolated preview: network disabled";
  // asset_host and bridge_host of hosts.hpp
  var assetHost = "localhost";
  var bridgeHost = "localhost";
  function blocked(address) {
    var target;
    try {
      target = new URL(address, window.location.href);
    } catch (e) {
      return false; // the page's own API rejects what it cannot parse
    }
    return (target.protocol === "http:" || target.protocol === "https:") &&
      target.hostname !== assetHost && target.hostname !== bridgeHost;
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
