import { createApp, h } from 'vue'

createApp({ render: () => h('main', { id: 'velquora-root' }, '溪笺Velquora') }).mount('#app')
