// Test support, imported before anything that loads DOMPurify. happy-dom defines `nodeName` again on
// its subclasses and its Node getter answers "" for elements; DOMPurify reads the Node getter, as a
// browser allows, and would drop every tag.
const base = Object.getOwnPropertyDescriptor(Node.prototype, 'nodeName')!.get!
Object.defineProperty(Node.prototype, 'nodeName', {
  configurable: true,
  get(this: Node) {
    for (let proto = Object.getPrototypeOf(this); proto && proto !== Node.prototype; proto = Object.getPrototypeOf(proto)) {
      const own = Object.getOwnPropertyDescriptor(proto, 'nodeName')?.get
      if (own) return own.call(this)
    }
    return base.call(this)
  },
})
