document.documentElement.dataset.desktopPage = 'print'
