document.documentElement.dataset.desktopPage = 'widget'
